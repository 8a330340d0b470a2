/*
 * Turns a drag into at most one swipe: WantsDrag checks direction and input, and OnDrag fires once
 * the travel is long enough.
 */
#include "platform/ui/swipe.h"

#include "platform/ui/canvas.h"

namespace platform::ui {

bool Swipe::WantsDrag(Vec2 travel, bool onControl) const {
  const bool isAlongAxis = (std::abs(travel.x) > std::abs(travel.y)) == (axis == Axis::Horizontal);
  return isAlongAxis && (fromButtons || !onControl) && Group::AllowsInput(GetNode());
}

void Swipe::OnDrag(Vec2 travel) {
  const float pixels = Forward(travel, axis) * kPixelsPerUnit;
  // hasFired is set only once the distance is reached, so short travel does not use up the stroke.
  if (std::abs(pixels) < distance || std::exchange(hasFired, true)) return;
  onSwipe();
  (pixels > 0 ? onSwipeForward : onSwipeBack)();
}

}  // namespace platform::ui
