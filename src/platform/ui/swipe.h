#pragma once

#include "platform/async/event.h"
#include "platform/input/pointer_handlers.h"
#include "platform/ui/layout.h"

namespace platform::ui {

/// Raises `onSwipe` for a stroke along its axis that begins in its rectangle, on anything but a button. It blocks no
/// taps, and misses what is blocked in front of it by anything outside its own subtree.
class Swipe : public DragHandler {
 public:
  Event<> onSwipe;
  /// Raised after `onSwipe`: for a stroke to the left or up, and for one to the right or down.
  Event<> onSwipeForward;
  Event<> onSwipeBack;

  Axis GetAxis() const { return axis; }

  bool WantsDrag(Vec2 travel, bool onControl) const override;
  void OnDragBegin() override { hasFired = false; }
  void OnDrag(Vec2 travel) override;
  TapRole GetTapRole() const override { return TapRole::Watches; }

  void Fields(auto& field) {
    field("axis", axis);
    field("distance", distance);
    field("fromButtons", fromButtons);
    field("onSwipe", onSwipe);
    field("onSwipeForward", onSwipeForward);
    field("onSwipeBack", onSwipeBack);
  }

 private:
  Axis axis = Axis::Vertical;
  float distance = 60;
  /// Whether a stroke may also begin on a button, whose press it then ends.
  bool fromButtons = false;
  bool hasFired = false;
};

}  // namespace platform::ui
