/*
 * A rectangle as two corners, with the usual queries and set operations. Nothing forces min below
 * max; an inverted rectangle simply counts as empty.
 */
#pragma once

#include "platform/math/vec2.h"

namespace platform {

/// An axis-aligned rectangle between two corners.
struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

  /// The point at a fraction of the width and height.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

  // The min edges belong to the rectangle and the max edges do not, so a point on a shared edge
  // lies in only one of two neighbours.
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }

  // Rectangles that do not meet give an inverted result: 0..1 and 2..3 give min 2 and max 1, which
  // IsEmpty reports.
  Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }

  // An empty operand is not skipped: its corners still stretch the result.
  Rect Union(const Rect& other) const {
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
  }

  bool operator==(const Rect&) const = default;
};

}  // namespace platform
