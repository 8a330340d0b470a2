#pragma once

#include "platform/async/object.h"
#include "platform/math/color.h"
#include "platform/math/rect.h"

namespace platform {

class Painter;
class Sprite;

inline constexpr Rect kWhole{{0, 0}, {1, 1}};

struct SpritePaint {
  Color color;
  bool additive = false;
  /// The fraction of the target that is drawn. A plain sprite is cut there; one with a border keeps both its ends.
  Rect part = kWhole;
  /// The size of one design pixel of the border, in the painter's space.
  float borderScale = 1;
};

/// Stretches a sprite over a rectangle, in nine slices if it has a border. Without a sprite it fills the rectangle.
void PaintSprite(Painter& painter, const Ref<Sprite>& sprite, const Rect& target, const SpritePaint& paint);

/// The rectangle of a size around a pivot at the origin.
inline Rect AroundPivot(Vec2 size, Vec2 pivot) {
  return {-size * pivot, size - size * pivot};
}

}  // namespace platform
