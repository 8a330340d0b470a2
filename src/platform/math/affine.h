#pragma once

#include "platform/math/rect.h"

namespace platform {

/// Maps one 2D space into another: the images of its two axes and of its origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  /// Scales, then turns counter-clockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale);

  Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }

  /// The smallest rectangle around the mapped one.
  Rect Bounds(const Rect& rect) const;

  /// A map of scale zero has no inverse; that gives one which maps everything to the origin.
  Affine Inverse() const;

  /// First `inner`, then this.
  Affine operator*(const Affine& inner) const {
    return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
  }
};

}  // namespace platform
