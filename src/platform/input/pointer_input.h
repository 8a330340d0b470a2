#pragma once

#include "platform/input/hit_test.h"

namespace platform {

/// Turns what one finger does into presses, clicks and drags. The window and the driver both feed it, in screen space
/// (see hit_test.h), during the input step of a frame. An error that leaves a handler is logged.
class PointerInput {
 public:
  /// How far a finger may move, in pixels, and still tap.
  static constexpr float kDragThreshold = 10;

  explicit PointerInput(const SceneTree& tree) : tree(tree) {}

  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release(Vec2 point);
  /// Ends the press without a click.
  void Cancel();
  /// Positive `pixels` go on towards the end of a list.
  void Scroll(Vec2 point, float pixels);

 private:
  Hit HitAt(Vec2 point);
  void EndPress();

  const SceneTree& tree;
  DrawList list;
  Hit touched;
  Vec2 start;
  bool isInside = false;
  bool isDragging = false;
};

}  // namespace platform
