/*
 * Follows one finger from press to release and tells the handlers it touched. `Press` stores the
 * hit, `Move` turns it into a drag or tracks whether the finger is still on the control, and
 * `Release` and `Cancel` end it. Each hit test rebuilds the draw list, so it sees the tree as it
 * is now.
 */
#include "platform/input/pointer_input.h"

#include "platform/log/log.h"

namespace platform {
namespace {

template <class Target, class Hook, class... Args>
void Notify(Handle<Target> target, Hook hook, Args... args) {
  // A handler may have been destroyed or disabled since the press, and is then skipped.
  if (!target || !target->IsActiveAndEnabled()) return;
  try {
    (target.Get()->*hook)(args...);
  } catch (...) {
    LogUnhandled();
  }
}

}  // namespace

void PointerInput::Press(Vec2 point) {
  Cancel();
  touched = HitAt(point);
  start = point;
  isInside = true;
  // The touch only stopped something, so the press is dropped before it hears anything, and no
  // click can follow.
  if (touched.drag && touched.drag->OnTouch()) touched.press = nullptr;
  Notify(touched.press, &PressHandler::OnPointerDown);
}

void PointerInput::Move(Vec2 point) {
  const Vec2 travel = ScreenToWorld(point) - ScreenToWorld(start);
  // The threshold is in screen pixels: from (100, 100) to (106, 108) is exactly 10 and still a
  // tap. A handler that declines is asked again on the next move.
  if (!isDragging && touched.drag && (point - start).Length() > kDragThreshold &&
      touched.drag->WantsDrag(travel, static_cast<bool>(touched.press))) {
    isDragging = true;
    EndPress();
    Notify(touched.drag, &DragHandler::OnDragBegin);
  }
  // `travel` is counted from where the finger came down, not from the last move.
  if (isDragging) return Notify(touched.drag, &DragHandler::OnDrag, travel);

  if (!touched.press || isInside == (HitAt(point).press == touched.press)) return;
  isInside = !isInside;
  Notify(touched.press, isInside ? &PressHandler::OnPointerEnter : &PressHandler::OnPointerExit);
}

void PointerInput::Release(Vec2 point) {
  Move(point);
  // Has to be read before `Cancel` clears it. If a drag has begun, `EndPress` has already emptied
  // it.
  const Handle<PressHandler> clicked = isInside ? touched.press : nullptr;
  Cancel();
  // What has been told to go is still there until the end of the frame, but must not act twice.
  if (clicked && !clicked->GetNode().IsDoomed()) Notify(clicked, &PressHandler::OnPointerClick);
}

void PointerInput::Cancel() {
  EndPress();
  // The flag is cleared before the hook runs, so a hook that cancels again does not end the drag
  // twice.
  if (std::exchange(isDragging, false)) Notify(touched.drag, &DragHandler::OnDragEnd);
  touched = {};
}

void PointerInput::Scroll(Vec2 point, float pixels) {
  if (!isDragging) Notify(HitAt(point).drag, &DragHandler::OnWheel, pixels);
}

Hit PointerInput::HitAt(Vec2 point) {
  list.Rebuild(tree);
  return HitTest(list, point);
}

void PointerInput::EndPress() {
  Notify(std::exchange(touched.press, nullptr), &PressHandler::OnPointerUp);
}

}  // namespace platform
