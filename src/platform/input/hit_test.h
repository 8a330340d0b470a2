#pragma once

#include "platform/input/pointer_handlers.h"
#include "platform/render/draw_list.h"

namespace platform {

// Screen space is that of a screenshot: design pixels from the top left corner, with y pointing down.
Vec2 ScreenToWorld(Vec2 screenPoint);
Rect WorldToScreen(const Rect& worldRect);

/// What a finger finds at a point.
struct Hit {
  /// The frontmost node that blocks taps there.
  Handle<Node> node;
  /// The nearest enabled handlers on that node or above it.
  Handle<PressHandler> press;
  Handle<DragHandler> drag;
};

Hit HitTest(const DrawList& list, Vec2 screenPoint);

}  // namespace platform
