/*
 * Builds, bounds and inverts 2D maps that are held as the images of the two axes and of the
 * origin.
 */
#include "platform/math/affine.h"

#include <numbers>

namespace platform {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 half = rect.Size() / 2;
  // Absolute values add up to the farthest reach of any corner: a half size of (2, 1) turned by 90
  // degrees reaches (1, 2).
  const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                   std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
  const Vec2 center = Apply(rect.Center());
  return {center - reach, center + reach};
}

Affine Affine::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (determinant == 0) return {{}, {}, {}};
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
  // Needs the inverted axes above: undoing the move means mapping the old origin back through them
  // and negating it.
  inverse.origin = -inverse.ApplyToVector(origin);
  return inverse;
}

}  // namespace platform
