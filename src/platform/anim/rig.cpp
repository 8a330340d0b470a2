/*
 * Writes a clip's values to the nodes it keys and can take them back. The first `Pose` of a clip
 * binds its tracks to channels, one for each property of a node, and clips that key the same
 * property share the channel. Each pose is computed from the channel's rest value, not from the
 * last pose, so nothing adds up over the frames. `Rest` drops the bindings, and the next `Pose`
 * looks the nodes up again.
 */
#include "platform/anim/rig.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/ui/image.h"

namespace platform::anim {
namespace {

// Searches a child and all below it before the next sibling, so the first match in that order wins
// where names repeat.
Handle<Node> FindDescendant(const Node& node, std::string_view name) {
  for (const auto& child : node.GetChildren()) {
    if (child->IsDoomed() && !node.IsDoomed()) continue;  // bones that have just been replaced
    if (child->GetName() == name) return child.get();
    if (const Handle<Node> found = FindDescendant(*child, name)) return found;
  }
  return nullptr;
}

Handle<Node> FindTarget(Node& root, const std::string& path) {
  if (path.empty()) return &root;
  const Handle<Node> found = root.Find(path);
  return found ? found : FindDescendant(root, path);
}

// `Read` and `Write` use the component without a check, so `Bind` has to ask this first.
bool Has(const Node& node, Property property) {
  using enum Property;
  if (property == Fill) return static_cast<bool>(node.GetComponent<ui::Image>());
  return (property != Red && property != Green && property != Blue) || node.GetComponent<Drawable>();
}

float Color::* ChannelOf(Property property) {
  return property == Property::Red ? &Color::r : property == Property::Green ? &Color::g : &Color::b;
}

float Read(const Node& node, Property property) {
  switch (property) {
    case Property::X:
      return node.GetPosition().x;
    case Property::Y:
      return node.GetPosition().y;
    case Property::Rotation:
      return node.GetRotation();
    case Property::ScaleX:
      return node.GetScale().x;
    case Property::ScaleY:
      return node.GetScale().y;
    case Property::Width:
      return node.GetSize().x;
    case Property::Height:
      return node.GetSize().y;
    case Property::Opacity:
      return node.GetOpacity();
    case Property::Active:
      return node.IsActive() ? 1 : 0;
    case Property::Fill:
      return node.GetComponent<ui::Image>()->GetFillAmount();
    default:
      return node.GetComponent<Drawable>()->GetColor().*ChannelOf(property);
  }
}

void Write(Node& node, Property property, float value) {
  switch (property) {
    // Position, scale and size are set as pairs, so the other axis is read and written back
    // unchanged.
    case Property::X:
      return node.SetPosition({value, node.GetPosition().y});
    case Property::Y:
      return node.SetPosition({node.GetPosition().x, value});
    case Property::Rotation:
      return node.SetRotation(value);
    case Property::ScaleX:
      return node.SetScale({value, node.GetScale().y});
    case Property::ScaleY:
      return node.SetScale({node.GetScale().x, value});
    case Property::Width:
      return node.SetSize({value, node.GetSize().y});
    case Property::Height:
      return node.SetSize({node.GetSize().x, value});
    case Property::Opacity:
      return node.SetOpacity(value);
    case Property::Active:
      return node.SetActive(value != 0);
    case Property::Fill:
      return node.GetComponent<ui::Image>()->SetFillAmount(value);
    default:
      const Handle<Drawable> drawable = node.GetComponent<Drawable>();
      Color color = drawable->GetColor();
      color.*ChannelOf(property) = value;
      drawable->SetColor(color);
  }
}

/// The value to write, and so also the value that reads back.
float Combine(Property property, float rest, float keyed, float amount) {
  switch (property) {
    case Property::X:
    case Property::Y:
      return rest + keyed * amount;
    case Property::Rotation:
      return NormalizeDegrees(rest + keyed * amount);
    case Property::ScaleX:
    case Property::ScaleY:
      // `amount` moves the factor away from 1: a rest of 2, keyed 1.2 with an amount of 0.5, gives
      // 2 * 1.1 = 2.2.
      return rest * Lerp(1, keyed, amount);
    case Property::Width:
    case Property::Height:
      return keyed;
    default:
      // An ease that overshoots can carry these values past 0 or 1.
      return Clamp01(keyed);
  }
}

}  // namespace

void Rig::Pose(Node& root, const Clip& clip, float time, float amount) {
  if (std::find(clips.begin(), clips.end(), &clip) == clips.end()) Bind(root, clip);

  // Switching a node on runs hooks, which may call `Rest`: hence the index, and nothing after the write.
  for (size_t index = 0; index < links.size(); ++index) {
    const Link& link = links[index];
    Channel& channel = channels[link.channel];
    Node* node = channel.node.Get();
    if (link.clip != &clip || !node) continue;

    const float shown = Read(*node, channel.property);
    // A value other than the last one posed was set by somebody else. If 100 was posed as 106 and
    // code then sets 200, the rest becomes 200, and a keyed 6 now gives 206.
    if (shown != channel.posed) channel.rest = shown;
    // Stored before the write, so that a `Rest` called from a hook compares with the new value,
    // and because the channel may be gone afterwards.
    channel.posed = Combine(channel.property, channel.rest, link.curve->Evaluate(time), amount);
    if (shown != channel.posed) Write(*node, channel.property, channel.posed);
  }
}

void Rig::Rest() {
  clips.clear();
  links.clear();
  // The channels are moved out first, so a hook that calls back into the rig does not change the
  // list under this loop.
  for (const auto& [node, property, rest, posed] : std::exchange(channels, {})) {
    // A value that somebody else set since the last pose is left as it is.
    if (node && Read(*node, property) == posed) Write(*node, property, rest);
  }
}

void Rig::Bind(Node& root, const Clip& clip) {
  // Noted before the tracks are looked at, so a missing node is logged at the first pose and not
  // on every frame.
  clips.push_back(&clip);
  for (const Clip::Track& track : clip.tracks) {
    const Handle<Node> node = FindTarget(root, track.node);
    if (!node || !Has(*node, track.property)) {
      LogError("A clip on " + root.GetPath() + " keys \"" + track.node + "\", which is missing or lacks that property");
      continue;
    }
    const auto known = std::find_if(channels.begin(), channels.end(), [&](const Channel& channel) {
      return channel.node == node && channel.property == track.property;
    });
    // For a new channel this index equals the size of the list, which is the place it takes at the
    // end of this round.
    links.push_back({&clip, &track.curve, static_cast<size_t>(known - channels.begin())});
    if (known != channels.end()) continue;
    const float rest = Read(*node, track.property);
    // `posed` starts as the rest value, so the first pose does not take the node's own value for a
    // change from outside.
    channels.push_back({node, track.property, rest, rest});
  }
}

}  // namespace platform::anim
