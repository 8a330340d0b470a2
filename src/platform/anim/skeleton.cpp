/*
 * Builds the bones of a figure as nodes and plays its clips on them. `Initialize` compares `data`
 * with `built`, the data whose bones stand, and the public calls that need bones go through it
 * first, so the order of creation hooks does not matter. Each frame advances all tracks, then
 * poses them through one shared rig, then raises events. Subclasses supply the scale and the kind
 * of picture.
 */
#include "platform/anim/skeleton.h"

#include <array>
#include <memory_resource>
#include <stdexcept>

#include "platform/ui/image.h"
#include "platform/world/sprite_renderer.h"

namespace platform::anim {
namespace {

constexpr const char* kRootBone = "Bones";

template <class Picture>
Picture& Dress(Node& node, const Bone& bone) {
  Picture& picture = *node.AddComponent<Picture>();
  picture.SetSprite(bone.sprite);
  picture.SetColor(bone.color);
  picture.SetAdditive(bone.additive);
  return picture;
}

}  // namespace

void Skeleton::SetSkeletonData(Ref<SkeletonData> newData) {
  data = std::move(newData);
  Initialize(false);
}

void Skeleton::Initialize(bool overwrite) {
  if (built == data && !overwrite) return;
  // The rig and the track entries hold bare pointers to clips, so both are emptied before
  // `Rebuild` replaces `built`.
  rig.Rest();
  tracks.clear();
  if (built != data) Rebuild();
  // `Play` comes back to `Initialize`, which returns at once because `built` equals `data` by now.
  if (data && !startingAnimation.empty()) Play(startingAnimation);
}

Ref<TrackEntry> Skeleton::SetAnimation(int track, const std::string& name, bool loop) {
  Initialize(false);
  // An unknown name throws here, before the track is changed.
  const auto entry = Make<TrackEntry>(name, RequireAnimation(name), loop);
  tracks[track] = entry;
  // Without this, a property that only the replaced clip keyed would keep its last pose. The call
  // below poses the other tracks again.
  rig.Rest();
  Skeleton::ApplyAnimation();
  return entry;
}

void Skeleton::Play(const std::string& name) {
  SetAnimation(0, name, RequireAnimation(name).loop);
}

Ref<TrackEntry> Skeleton::GetCurrent(int track) {
  Initialize(false);  // a parent's created hook runs before this component's
  const auto found = tracks.find(track);
  return found == tracks.end() ? nullptr : found->second;
}

void Skeleton::OnEnabled() {
  const Ref<TrackEntry> entry = GetCurrent(0);
  if (entry && entry->name == startingAnimation) entry->SetTrackTime(0);
  Skeleton::ApplyAnimation();
}

void Skeleton::OnAnimate(float deltaTime) {
  // The handlers may change the tracks, so they run last.
  std::array<std::byte, 512> room;  // so that a looping clip allocates nothing
  std::pmr::monotonic_buffer_resource onStack(room.data(), room.size());
  // Each item holds its own reference, so an entry that a handler replaces lives until the loop
  // below is done.
  std::pmr::vector<std::pair<Ref<TrackEntry>, Playhead::Passed>> news(&onStack);
  for (const auto& [track, entry] : tracks) {
    // A time scale of 0 or less holds the entry still, since `Advance` ignores such a step.
    Playhead::Passed passed = entry->playhead.Advance(*entry->clip, deltaTime * entry->timeScale, entry->loop);
    if (passed.end || !passed.events.empty()) news.emplace_back(entry, std::move(passed));
  }
  ApplyAnimation();

  for (const auto& [entry, passed] : news) {
    passed.Raise(events);
    if (!passed.end) continue;
    entry->OnComplete();
    OnComplete();
  }
}

void Skeleton::ApplyAnimation() {
  // The map runs from the lowest track to the highest, so where two clips key the same property,
  // the higher track writes last and wins.
  for (const auto& [track, entry] : tracks) rig.Pose(GetNode(), *entry->clip, entry->GetTrackTime());
}

void Skeleton::Rebuild() {
  // Found by name, because a copy of a live skeleton arrives with bones too.
  if (const Handle<Node> old = GetNode().Find(kRootBone)) {
    // Destroyed nodes can still be met in the tree for a while, so the old bones are switched off
    // at once.
    old->SetActive(false);
    old->Destroy();
  }
  // Set before the check for null, so that a skeleton without data also counts as built.
  built = data;
  if (!data) return;

  const Handle<Node> root = GetNode().CreateChild(kRootBone);
  root->SetSiblingIndex(0);
  root->SetScale(GetUnitsPerPixel());
  AddBones(*root, data->GetBones());
}

void Skeleton::AddBones(Node& parent, const std::vector<Bone>& bones) const {
  for (const Bone& bone : bones) {
    Node& node = *parent.CreateChild(bone.name);
    node.SetAnchors(parent.GetPivot(), parent.GetPivot());
    node.SetPivot(bone.pivot);
    // The bone's own size comes first, then its sprite's, and 0 by 0 if it has neither.
    node.SetSize(bone.size.value_or(bone.sprite ? bone.sprite->GetSize() : Vec2()));
    node.SetPosition(bone.position);
    node.SetRotation(bone.rotation);
    node.SetScale(bone.scale);
    node.SetOpacity(bone.opacity);
    node.SetActive(bone.active);
    if (bone.sprite) AddPicture(node, bone);
    AddBones(node, bone.children);
  }
}

const Clip& Skeleton::RequireAnimation(const std::string& name) const {
  const Clip* clip = data ? data->FindAnimation(name) : nullptr;
  if (!clip) throw std::invalid_argument("The skeleton of " + GetNode().GetPath() + " has no clip \"" + name + "\"");
  return *clip;
}

void SkeletonAnimation::AddPicture(Node& node, const Bone& bone) const {
  Dress<world::SpriteRenderer>(node, bone);
}

void SkeletonGraphic::AddPicture(Node& node, const Bone& bone) const {
  Dress<ui::Image>(node, bone).SetBlocksTaps(false);
}

}  // namespace platform::anim
