/*
 * Gives an icon its picture, sound and place, and runs its win animations. `Animate` and `Skip`
 * pass from the icon view to its sequences, and from these to the single animations; each level
 * collects the next from its node's hierarchy when it is created. The tagged kind also starts a
 * load in `Init`, which adds a tag if the slot's config lists the icon.
 */
#include "slot/machine/icon_view.h"

namespace slot {
namespace {

constexpr char kWinTrigger[] = "WinAnimation";
constexpr char kIdleTrigger[] = "Idle";

/// Starts them all, and gives the task of the last.
template <class Animation>
Task<> AnimateAll(const std::vector<Handle<Animation>>& animations) {
  // The result follows the last item, not the longest: if the first takes 2 s and the last 1 s, it
  // completes after 1 s. An empty list gives a default task.
  Task<> last;
  for (const auto& animation : animations) last = animation->Animate();
  return last;
}

}  // namespace

Task<> WinIconAnimation::Animate() {
  if (!IsActiveAndEnabled()) co_return;
  animator->SetTrigger(kWinTrigger);
  // Clears an "Idle" still pending from an earlier `Skip`, which could otherwise cut the win
  // animation short. `Skip` does the reverse.
  animator->ResetTrigger(kIdleTrigger);
  co_await Delay(Seconds(animator->GetCurrentClipLength()));
}

void WinIconAnimation::Skip() {
  if (!IsActiveAndEnabled()) return;
  animator->SetTrigger(kIdleTrigger);
  animator->ResetTrigger(kWinTrigger);
}

Task<> MachineReelIconViewAnimationSequence::Animate() {
  return AnimateAll(animations);
}

void MachineReelIconViewAnimationSequence::Skip() {
  for (const auto& animation : animations) animation->Skip();
}

void MachineReelIconView::OnCreated() {
  // Collected once, so a sequence that is added below the node later is not run.
  animationSequences = GetNode().GetComponentsInChildren<IMachineReelIconViewAnimationSequence>();
}

void MachineReelIconView::Init(const IconAssetConfig& iconAssetConfig) {
  Id = iconAssetConfig.iconId;
  IconSound = iconAssetConfig.iconSound;
  GetNode().SetScale(iconAssetConfig.iconTemplateScale);

  const auto& [sprite, skeleton] = std::tie(iconAssetConfig.iconSprite, iconAssetConfig.skeletonData);
  // With neither picture, both renderers stay as the template has them. With both, the sprite is
  // shown and the skeleton's node is switched off.
  if (!sprite && !skeleton) return;
  spriteRenderer->GetNode().SetActive(sprite != nullptr);
  skeletonAnimation->GetNode().SetActive(sprite == nullptr);
  if (sprite) {
    spriteRenderer->SetSprite(sprite);
  } else {
    skeletonAnimation->SetSkeletonData(skeleton);
    skeletonAnimator->SetController(skeleton->GetController());
  }
}

void MachineReelIconView::SetViewEntity(const MachineReelIconViewEntity& entity) {
  GetNode().SetParent(entity.Parent);
  // Comes after the change of parent, because the position is relative to the parent.
  GetNode().SetPosition({});
  skeletonAnimation->SetOrder(entity.RendererLayerOrder);
  spriteRenderer->SetOrder(entity.RendererLayerOrder);
}

Task<> MachineReelIconView::Animate() {
  return AnimateAll(animationSequences);
}

void MachineReelIconView::PlayIconSound() {
  if (!IconSound.empty()) audioComponent->PlayFX(IconSound);
}

void MachineReelIconView::SkipAnimations() {
  for (const auto& sequence : animationSequences) sequence->Skip();
}

void TaggedMachineReelIconView::Inject(Ref<IIconTagLoader> tagLoader, Ref<ITaggedIconIdsConfigLoader> configLoader) {
  tagObjectLoader = std::move(tagLoader);
  taggedIconIdsConfigLoader = std::move(configLoader);
}

void TaggedMachineReelIconView::Init(const IconAssetConfig& iconAssetConfig) {
  // Has to run first: it sets the `Id` that `LoadTags` looks up in the config's lists.
  MachineReelIconView::Init(iconAssetConfig);
  LoadTags().Detach();
}

void TaggedMachineReelIconView::HideTag() {
  if (tagObject) tagObject->SetActive(false);
}

void TaggedMachineReelIconView::OnEnabled() {
  // Brings back a tag that `HideTag` switched off. There is no tag yet if the load is still
  // running, or if the icon is not listed.
  if (tagObject) tagObject->SetActive(true);
}

void TaggedMachineReelIconView::OnDestroyed() {
  tagObjectLoader->Dispose();
  taggedIconIdsConfigLoader->Dispose();
}

Task<> TaggedMachineReelIconView::LoadTags() {
  // The destroy token ties the load to the view's life, since nobody awaits this task.
  const auto config = co_await taggedIconIdsConfigLoader->GetTaggedIconIdsConfig(slotName, DestroyToken());
  if (!config) co_return;
  if (std::ranges::count(config->ActiveTaggedIconsIds, Id) > 0) {
    AddTag(co_await tagObjectLoader->LoadActiveIconTag(slotName, DestroyToken()));
  }
  if (std::ranges::count(config->InactiveTaggedIconsIds, Id) > 0) {
    AddTag(co_await tagObjectLoader->LoadInactiveIconTag(slotName, DestroyToken()));
  }
}

void TaggedMachineReelIconView::AddTag(const Ref<Template>& tag) {
  if (!tag) return;
  tagObject = Instantiate(tag, &GetNode());
  tagObject->SetPosition(tagPosition);
}

}  // namespace slot
