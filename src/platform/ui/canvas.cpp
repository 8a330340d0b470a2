/*
 * Passes canvas, group and clip settings down by changing the appearance of a subtree, and fits
 * canvas nodes to pixel units. Locking input works differently: AllowsInput walks up the tree when
 * asked.
 */
#include "platform/ui/canvas.h"

namespace platform::ui {

void Canvas::Modify(Appearance& appearance) const {
  if (mode == CanvasMode::World) {
    // Adds to the inherited order, while the other modes replace it.
    appearance.order += order;
    appearance.inCanvas = true;
  } else if (mode == CanvasMode::Screen) {
    appearance.layer = Layer::Screen;
    appearance.order = order;
    // Replaces the inherited clip, so a Clip above a screen canvas does not cut it.
    appearance.clip = kScreenInWorld;
    appearance.inCanvas = true;
  } else {
    appearance.order = order;
  }
}

void Canvas::OnCreated() {
  // The canvas around it has already scaled to pixels; scaling again would shrink the content
  // twice.
  if (mode == CanvasMode::Nested) return;
  GetNode().SetScale(1 / kPixelsPerUnit);
  if (mode == CanvasMode::World) return;
  GetNode().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  GetNode().SetPivot({0.5f, 0.5f});
  GetNode().SetSize(kDesignSize);
  OnLayout();
}

void Canvas::OnLayout() {
  if (mode != CanvasMode::Screen) return Visual::OnLayout();
  const Handle<Node> parent = GetNode().GetParent();
  const float parentScale = parent ? parent->GetWorldTransform().xAxis.Length() : 1;
  // Avoids a division by zero; the node keeps its scale until a later layout.
  if (parentScale == 0) return;
  // Cancels the parent's scale: below a parent scaled by 2, the node gets half the usual scale.
  GetNode().SetScale(1 / (kPixelsPerUnit * parentScale));
  GetNode().SetWorldPosition({});
}

bool Group::AllowsInput(Node& node) {
  for (Handle<Node> above = &node; above; above = above->GetParent()) {
    const auto group = above->GetComponent<Group>();
    // One locked group is enough, and an inner one cannot unlock it; disabled groups do not count.
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return true;
}

void Group::Modify(Appearance& appearance) const {
  appearance.tint.a *= alpha;
  appearance.blocksTaps &= blocksTaps;
}

void Clip::CutTo(const Node& node, Appearance& appearance) {
  const Rect area = appearance.Zoomed(node.GetWorldTransform()).Bounds(node.GetRect());
  // Intersecting means that nested clips can only narrow the area.
  appearance.clip = appearance.clip.Intersection(area);
}

}  // namespace platform::ui
