/*
 * Measures, sizes and places nodes in rows and columns. OnLayout lets one controller of a node
 * call Settle, which goes down through linear layouts first, so that children have their sizes
 * before their parent is measured. FitSelf then runs on the node's controllers, and PlaceChildren
 * after it, since placing needs the final rectangle. Measuring and placing share RoomOf and
 * TakesPart, so the space summed up is the space handed out.
 */
#include "platform/ui/layout.h"

namespace platform::ui {
namespace {

template <class T>
void ForEachEnabled(const Node& node, auto action) {
  for (const auto& component : node.GetAllComponents()) {
    if (T* match = component->IsEnabled() ? dynamic_cast<T*>(component.get()) : nullptr) action(*match);
  }
}

/// Turns (x, y) into (along, across) and back.
Vec2 Oriented(Vec2 vector, Axis axis) {
  return axis == Axis::Horizontal ? vector : Vec2{vector.y, vector.x};
}

bool TakesPart(const Node& child) {
  return child.IsActive() && !child.IsDoomed();
}

Vec2 RoomOf(const Node& child) {
  const Vec2 size = child.GetRect().Size();
  if (size.x > 0 && size.y > 0) return size;
  const Vec2 preferred = GetPreferredSize(child);
  return {size.x > 0 ? size.x : preferred.x, size.y > 0 ? size.y : preferred.y};
}

/// The child's room, from its origin. Along a side without a length, a text lies where its alignment puts it.
Rect BoundsOf(const Node& child) {
  const Vec2 room = RoomOf(child), size = child.GetRect().Size();
  Vec2 center = room * (Vec2{0.5f, 0.5f} - child.GetPivot());
  if (size.x <= 0 || size.y <= 0) {
    ForEachEnabled<LinearLayout>(child, [&](auto&) { center = child.GetRect().Center(); });
    ForEachEnabled<Graphic>(child, [&](const Graphic& graphic) {
      const Vec2 shown = graphic.GetBounds().Center();
      center = {size.x > 0 ? center.x : shown.x, size.y > 0 ? center.y : shown.y};
    });
  }
  return {center - room / 2, center + room / 2};
}

}  // namespace

Vec2 GetPreferredSize(const Node& node) {
  Vec2 size;
  ForEachEnabled<Graphic>(node, [&](auto& graphic) { size = graphic.GetPreferredSize(); });
  // Comes second, so a layout overrides a graphic on the same node; with neither, the size stays
  // zero.
  ForEachEnabled<LinearLayout>(node, [&](auto& layout) { size = layout.GetPreferredSize(); });
  return size;
}

void SetLength(Node& node, Axis axis, float length) {
  const Handle<Node> parent = node.GetParent();
  // Anchors that are apart already stretch the node, so that span is taken off. For a length of
  // 300 in a parent 400 wide, with anchors from 0 to 1, the size becomes -100.
  const Vec2 anchored = parent ? parent->GetRect().Size() * (node.GetAnchorMax() - node.GetAnchorMin()) : Vec2();
  node.SetSize(Oriented({length - Oriented(anchored, axis).x, Oriented(node.GetSize(), axis).y}, axis));
}

void LayoutController::Settle(Node& node) {
  ForEachEnabled<LinearLayout>(node, [&](auto&) {
    for (const auto& child : node.GetChildren()) {
      if (child->IsActive()) Settle(*child);
    }
  });
  ForEachEnabled<LayoutController>(node, [](LayoutController& controller) { controller.FitSelf(); });
  ForEachEnabled<LayoutController>(node, [](LayoutController& controller) { controller.PlaceChildren(); });
}

void LayoutController::OnLayout() {
  // A node is settled once: by the layout that it is in, or else by the first of its own controllers.
  bool isTaken = false;
  if (const Handle<Node> parent = GetNode().GetParent()) {
    // Only a linear layout counts, since Settle goes down through no other controller.
    ForEachEnabled<LinearLayout>(*parent, [&](auto&) { isTaken = true; });
  }
  const LayoutController* first = nullptr;
  ForEachEnabled<LayoutController>(GetNode(), [&](auto& controller) { first = first ? first : &controller; });
  if (!isTaken && first == this) Settle(GetNode());
}

Vec2 LinearLayout::GetPreferredSize() const {
  Vec2 total;
  float gap = 0;
  for (const auto& child : GetNode().GetChildren()) {
    if (!TakesPart(*child)) continue;
    const Vec2 room = Oriented(RoomOf(*child), axis);
    // The gap is 0 for the first child and the spacing after it: three of 50 with spacing 10 make
    // 170.
    total = {total.x + std::exchange(gap, spacing) + room.x, std::max(total.y, room.y)};
  }
  return Oriented(total, axis) + padding * 2;
}

void LinearLayout::PlaceChildren() {
  const Rect& rect = GetNode().GetRect();
  const Vec2 topLeft{rect.min.x + padding.x, rect.max.y - padding.y};
  const Vec2 room = Oriented(rect.Size() - padding * 2, axis);
  const float used = Oriented(GetPreferredSize() - padding * 2, axis).x;
  const auto share = [](LayoutAlign alignment) { return static_cast<float>(alignment) / 2; };

  // With a room of 300 and 170 used, this starts at 0, 65 or 130 for Start, Center or End.
  // Children that overflow make it negative, so centred ones stick out at both ends.
  float along = (room.x - used) * share(align);
  for (const auto& child : GetNode().GetChildren()) {
    if (!TakesPart(*child)) continue;
    const Rect bounds = BoundsOf(*child);
    const Vec2 size = Oriented(bounds.Size(), axis);
    const Vec2 corner = topLeft + Oriented({along, (room.y - size.y) * share(crossAlign)}, axis) * Vec2{1, -1};
    // Bounds are measured from the child's origin and positions from its anchor point, so both are
    // taken off the wanted corner.
    child->SetPosition(corner - Vec2{bounds.min.x, bounds.max.y} - child->AnchorPoint());
    along += size.x + spacing;
  }
}

void ContentFitter::FitSelf() {
  Node& node = GetNode();
  if (width) {
    const float preferred = GetPreferredSize(node).x;
    SetLength(node, Axis::Horizontal, maxWidth > 0 ? std::min(preferred, maxWidth) : preferred);
  }
  // Measured again after the width is set, because the height of a wrapping text depends on it.
  if (height) SetLength(node, Axis::Vertical, GetPreferredSize(node).y);
}

}  // namespace platform::ui
