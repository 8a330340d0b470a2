/*
 * Flattens the scene tree and then the persistent tree into one list, sorted by layer, then order,
 * then place in the tree. Each visit gets its own copy of the parent's appearance, so a change
 * reaches a node's descendants but not its siblings. Hit tests check the world box and then the
 * visual's own bounds, so a rotated visual is not hit in the empty corners of that box.
 */
#include "platform/render/draw_list.h"

#include <tuple>

#include "platform/scene/scene_tree.h"

namespace platform {

bool DrawItem::Contains(Vec2 worldPoint) const {
  const Affine& world = visual->GetNode().GetWorldTransform();
  const Rect bounds = visual->GetBounds();
  // The first test also rules out what is scaled to nothing, and has no inverse.
  return world.Bounds(bounds).Intersection(appearance.clip).Contains(worldPoint) &&
         bounds.Contains(world.Inverse().Apply(worldPoint));
}

const std::vector<DrawItem>& DrawList::Rebuild(const SceneTree& tree) {
  items.clear();
  Visit(tree.GetSceneRoot(), {});
  Visit(tree.GetPersistentRoot(), {});

  const auto isBehind = [](const DrawItem& a, const DrawItem& b) {
    return std::tie(a.appearance.layer, a.appearance.order, a.sequence) <
           std::tie(b.appearance.layer, b.appearance.order, b.sequence);
  };
  // Sequences are unique, so no two items tie and an unstable sort still gives one fixed order.
  if (!std::is_sorted(items.begin(), items.end(), isBehind)) std::sort(items.begin(), items.end(), isBehind);
  return items;
}

void DrawList::Visit(const Node& node, Appearance appearance) {
  if (!node.IsActiveInHierarchy() || node.GetOpacity() <= 0) return;
  appearance.tint.a *= node.GetOpacity();

  const auto forEachVisual = [&node](auto action) {
    for (const auto& component : node.GetAllComponents()) {
      if (Visual* visual = component->IsActiveAndEnabled() ? component->AsVisual() : nullptr) action(*visual);
    }
  };
  // The node's active visuals all change the appearance before the first is placed, so component
  // order does not decide which of them are affected.
  forEachVisual([&](Visual& visual) { visual.Modify(appearance); });
  if (appearance.tint.a <= 0) return;
  forEachVisual([&](Visual& visual) {
    DrawItem item{&visual, appearance, items.size()};
    if (visual.Place(item.appearance)) items.push_back(item);
  });

  for (const auto& child : node.GetChildren()) Visit(*child, appearance);
}

}  // namespace platform
