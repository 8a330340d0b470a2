#pragma once

#include "platform/ui/graphic.h"

namespace platform::ui {

enum class Axis { Horizontal, Vertical };

/// The way that content moves when it is scrolled on: to the left, or up.
constexpr Vec2 ForwardOf(Axis axis) {
  return axis == Axis::Horizontal ? Vec2{-1, 0} : Vec2{0, 1};
}

/// How far a vector goes that way.
constexpr float Forward(Vec2 vector, Axis axis) {
  return axis == Axis::Horizontal ? -vector.x : vector.y;
}

/// What the node's row or column prefers, or else its text or image.
Vec2 GetPreferredSize(const Node& node);
/// Gives the node's rectangle that length along an axis, whatever its anchors.
void SetLength(Node& node, Axis axis, float length);

/// A component that places or sizes nodes, every frame. Layouts settle their children first, so that nested ones come
/// out right in a single frame.
class LayoutController : public Component {
 public:
  /// Lays the node out now, for code that needs the result before the end of the frame.
  static void Settle(Node& node);

 protected:
  /// The node's own size, which is set after its children have theirs, and before they are placed.
  virtual void FitSelf() {}
  virtual void PlaceChildren() {}

  void OnLayout() override;
};

enum class LayoutAlign { Start, Center, End };

/// Lines up the active children. Each keeps its own size; one without a size takes the room that it prefers.
class LinearLayout : public LayoutController {
 public:
  Vec2 GetPreferredSize() const;

  void Fields(auto& field) {
    field("spacing", spacing);
    field("padding", padding);
    field("align", align);
    field("crossAlign", crossAlign);
  }

 protected:
  explicit LinearLayout(Axis axis) : axis(axis) {}

  void PlaceChildren() override;

 private:
  Axis axis;
  float spacing = 0;
  Vec2 padding;
  LayoutAlign align = LayoutAlign::Center;
  LayoutAlign crossAlign = LayoutAlign::Center;
};

/// From left to right.
class Row : public LinearLayout {
 public:
  Row() : LinearLayout(Axis::Horizontal) {}
};

/// From top to bottom.
class Column : public LinearLayout {
 public:
  Column() : LinearLayout(Axis::Vertical) {}
};

/// Sizes its node to what the node's text, image, row or column prefers.
class ContentFitter : public LayoutController {
 public:
  void Fields(auto& field) {
    field("width", width);
    field("height", height);
    field("maxWidth", maxWidth);
  }

 protected:
  void FitSelf() override;

 private:
  bool width = true;
  bool height = true;
  /// 0 is no limit.
  float maxWidth = 0;
};

}  // namespace platform::ui
