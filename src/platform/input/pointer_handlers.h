#pragma once

#include "platform/render/visual.h"

namespace platform {

/// Takes the presses on its own rectangle, and on whatever blocks taps below it in the tree. The hooks are called
/// whether or not it is interactable.
class PressHandler : public Visual {
 public:
  virtual bool IsInteractable() const = 0;

  virtual void OnPointerDown() {}
  /// The finger, still down, has left it or come back.
  virtual void OnPointerExit() {}
  virtual void OnPointerEnter() {}
  /// Ends every press: the finger has lifted, anywhere, or has begun to drag something.
  virtual void OnPointerUp() {}
  /// After `OnPointerUp`, if the finger lifted on it without having dragged.
  virtual void OnPointerClick() {}

  bool Place(Appearance&) const override { return true; }
  TapRole GetTapRole() const override { return TapRole::Blocks; }
};

/// Takes the drags that begin on it or below it in the tree. Points and distances are in world space.
class DragHandler : public Visual {
 public:
  /// Asked once the finger has moved too far for a tap; `onControl` if it came down on a `PressHandler`.
  virtual bool WantsDrag(Vec2 travel, bool onControl) const = 0;

  /// A finger has come down on it. True if that only stops it, and must not count as a tap.
  virtual bool OnTouch() { return false; }
  virtual void OnDragBegin() {}
  virtual void OnDrag(Vec2 travel) = 0;
  virtual void OnDragEnd() {}
  /// The mouse wheel, in pixels; positive goes on towards the end.
  virtual void OnWheel(float) {}

  bool Place(Appearance&) const override { return true; }
};

}  // namespace platform
