/*
 * Converts between screen and world space and finds what lies under a point by walking a draw list
 * from front to back.
 */
#include "platform/input/hit_test.h"

namespace platform {
namespace {

template <class Handler>
Handle<Handler> FindHandler(Handle<Node> node) {
  for (; node; node = node->GetParent()) {
    for (const auto& handler : node->GetComponents<Handler>()) {
      // A disabled handler does not end the search: the next one on the node, or above it, may
      // still answer.
      if (handler->IsActiveAndEnabled()) return handler;
    }
  }
  return nullptr;
}

}  // namespace

Vec2 ScreenToWorld(Vec2 screenPoint) {
  // The centre of the design area becomes the origin and y is flipped: 100 pixels above the centre
  // gives (0, 100 / kPixelsPerUnit).
  return (screenPoint - kDesignSize / 2) * Vec2{1, -1} / kPixelsPerUnit;
}

Rect WorldToScreen(const Rect& worldRect) {
  return Affine{{kPixelsPerUnit, 0}, {0, -kPixelsPerUnit}, kDesignSize / 2}.Bounds(worldRect);
}

Hit HitTest(const DrawList& list, Vec2 screenPoint) {
  const Vec2 point = ScreenToWorld(screenPoint);
  Hit hit;
  for (auto item = list.GetItems().rbegin(); item != list.GetItems().rend() && !hit.node; ++item) {
    const TapRole role = item->visual->GetTapRole();
    if (role == TapRole::Ignores || !item->appearance.blocksTaps || !item->Contains(point)) continue;
    Node* node = &item->visual->GetNode();
    // The frontmost drag handler is kept, even if it comes from an item that lets the tap through
    // to a node behind it.
    if (!hit.drag) hit.drag = FindHandler<DragHandler>(node);
    if (role == TapRole::Blocks) hit.node = node;
  }
  hit.press = FindHandler<PressHandler>(hit.node);
  return hit;
}

}  // namespace platform
