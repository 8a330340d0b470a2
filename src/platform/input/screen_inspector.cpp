/*
 * Takes a snapshot of what a tree shows and answers questions about visibility and taps from it.
 * The constructor builds the draw list and, from its items, an area for every node that shows
 * something itself or through a descendant. The queries look nodes up in those areas and run hit
 * tests on the same list, so both describe the same moment.
 */
#include "platform/input/screen_inspector.h"

#include "platform/scene/scene_tree.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

// A node counts as within itself.
bool IsWithin(const Node* node, const Node& ancestor) {
  while (node && node != &ancestor) node = node->GetParent().Get();
  return node != nullptr;
}

}  // namespace

ScreenInspector::ScreenInspector(const SceneTree& tree) : tree(tree) {
  const auto& items = list.Rebuild(tree);
  for (size_t i = 0; i < items.size(); ++i) {
    const Node& owner = items[i].visual->GetNode();
    const Rect shown =
        owner.GetWorldTransform().Bounds(items[i].visual->GetBounds()).Intersection(items[i].appearance.clip);
    if (shown.IsEmpty()) continue;
    const Rect rect = WorldToScreen(shown);
    for (const Node* node = &owner; node; node = node->GetParent().Get()) {
      const bool isOwn = node == &owner;
      // A node's own items outrank those below it. If items 3 and 5 belong to two children, the
      // parent gets the union of both; if item 7 is the parent's own, its rectangle replaces that
      // union, and later items of children no longer widen it.
      Area& area = areas.try_emplace(node, Area{rect, isOwn}).first->second;
      if (isOwn == area.isOwn) area.rect = area.rect.Union(rect);
      if (isOwn && !area.isOwn) area = {rect, true};
      // Items run from back to front, so the last index written is the frontmost. It counts
      // descendants too, even where the rectangle does not.
      area.front = i;
    }
  }
}

std::vector<Handle<Node>> ScreenInspector::GetVisibleNodes() const {
  std::vector<Handle<Node>> nodes;
  Collect(tree.GetSceneRoot(), nodes);
  Collect(tree.GetPersistentRoot(), nodes);
  return nodes;
}

void ScreenInspector::Collect(const Node& parent, std::vector<Handle<Node>>& nodes) const {
  for (const auto& child : parent.GetChildren()) {
    // Whatever shows marks all its ancestors, so nothing below an invisible node can be visible
    // and the branch is skipped.
    if (!IsVisible(*child)) continue;
    nodes.push_back(child.get());
    Collect(*child, nodes);
  }
}

Rect ScreenInspector::GetRect(const Node& node) const {
  return IsVisible(node) ? areas.at(&node).rect : Rect{};
}

std::optional<std::string> ScreenInspector::GetText(const Node& node) {
  const auto text = node.GetComponent<ui::Text>();
  return text && text->IsEnabled() ? std::optional(text->GetText()) : std::nullopt;
}

std::optional<Vec2> ScreenInspector::FindTapPoint(const Node& node) const {
  if (!IsVisible(node)) return std::nullopt;
  // Tries up to 25 points, the centre first and those near the edges last, so a partly covered
  // node can still be reached.
  for (float y : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f}) {
    for (float x : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f}) {
      const Vec2 point = GetRect(node).At({x, y});
      if (Reaches(point, node)) return point;
    }
  }
  return std::nullopt;
}

bool ScreenInspector::Reaches(Vec2 point, const Node& node) const {
  const Hit hit = HitTest(list, point);
  // A node with an enabled press handler of its own must be the one pressed; a hit on something
  // within it is not enough.
  if (const auto own = node.GetComponent<PressHandler>(); own && own->IsEnabled()) return hit.press == own;
  if (!hit.node || IsWithin(hit.node.Get(), node)) return true;
  // A press that lands on a handler counts for the nodes that are part of that control, such as
  // its label.
  if (hit.press) return IsWithin(&node, hit.press->GetNode());
  const auto blocker = areas.find(hit.node.Get());
  // The blocker is no obstacle if it holds the node or lies behind it: with its front at 4 and the
  // node's at 9, the node is reached.
  return IsWithin(&node, *hit.node) || blocker == areas.end() || blocker->second.front < areas.at(&node).front;
}

bool ScreenInspector::IsTappable(const Node& node) const {
  const auto handler = node.GetComponent<PressHandler>();
  return handler && handler->IsActiveAndEnabled() && handler->IsInteractable() && FindTapPoint(node);
}

Handle<Node> ScreenInspector::FindCover(const Node& node) const {
  return IsVisible(node) && !FindTapPoint(node) ? HitTest(list, GetRect(node).Center()).node : nullptr;
}

}  // namespace platform
