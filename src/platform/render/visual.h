#pragma once

#include "platform/math/color.h"
#include "platform/scene/component_fields.h"

namespace platform {

class Painter;

/// The screen, in world space.
inline constexpr Rect kScreenInWorld{kDesignSize / (-2 * kPixelsPerUnit), kDesignSize / (2 * kPixelsPerUnit)};

/// Everything on the screen layer is drawn over everything in the world.
enum class Layer { World, Screen };

/// What a node inherits from the components above it, and hands on to its children.
struct Appearance {
  Layer layer = Layer::World;
  int order = 0;
  /// In world space.
  Rect clip = kScreenInWorld;
  /// Its alpha includes the opacity of the nodes.
  Color tint;
  /// A pressed button shrinks only in the picture: a world point p is drawn at p * zoom + shift.
  float zoom = 1;
  Vec2 shift;
  bool inCanvas = false;
  bool blocksTaps = true;

  Affine Zoomed(const Affine& world) const {
    return {world.xAxis * zoom, world.yAxis * zoom, world.origin * zoom + shift};
  }
};

/// What happens to a press within a visual's bounds.
enum class TapRole {
  Ignores,
  /// It hears of the press, which still goes on to what lies beneath.
  Watches,
  Blocks
};

/// A component that takes part in the picture: it draws, takes taps, or changes how its subtree appears.
class Visual : public Component {
 public:
  Visual* AsVisual() final { return this; }

  /// Changes what this node and its subtree inherit.
  virtual void Modify(Appearance&) const {}

  /// Adjusts this visual's own appearance; false keeps it out of the draw list.
  virtual bool Place(Appearance&) const { return false; }

  /// In the node's space.
  virtual Rect GetBounds() const { return GetNode().GetRect(); }
  virtual TapRole GetTapRole() const { return TapRole::Ignores; }

  /// The painter already has the node's transform and the clip.
  virtual void Draw(Painter&, Color /*tint*/) const {}
};

/// The base of all that draws, in a canvas or in the world.
class Drawable : public Visual {
 public:
  virtual Color GetColor() const { return color; }
  virtual void SetColor(Color newColor) { color = newColor; }

  float GetAlpha() const { return GetColor().a; }
  void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

  void Fields(auto& field) { field("color", color); }

 private:
  Color color;
};

}  // namespace platform
