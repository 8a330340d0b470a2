/*
 * The 2D vector and the small scalar helpers that the other math types build on. All are pure
 * functions of their arguments.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

struct Vec2 {
  float x = 0;
  float y = 0;

  float Length() const { return std::hypot(x, y); }

  bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  // Multiplies axis by axis; this is not a dot product.
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

/// Not clamped: a `t` outside 0..1 overshoots.
constexpr float Lerp(float from, float to, float t) {
  return from + (to - from) * t;
}
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
  return from + (to - from) * t;
}

/// Not-a-number gives 0.
constexpr float Clamp01(float value) {
  // Not-a-number fails the comparison, so it never reaches std::min.
  return value > 0 ? std::min(value, 1.0f) : 0;
}

/// `part / whole` within 0..1; 0 when there is no whole.
constexpr float Fraction(double part, double whole) {
  // The division runs only when both are positive, so the result needs a cap above but none below:
  // 3 of 2 gives 1.
  return whole > 0 && part > 0 ? static_cast<float>(std::min(part / whole, 1.0)) : 0;
}

/// A step of at most `maxStep` that lands exactly on the target.
inline float MoveTowards(float from, float target, float maxStep) {
  // Snapping once the target is within reach prevents overshooting: from 0.9 towards 1 with a step
  // of 0.25 gives 1, not 1.15.
  return std::abs(target - from) <= maxStep ? target : from + std::copysign(1.0f, target - from) * maxStep;
}

inline Vec2 MoveTowards(Vec2 from, Vec2 target, float maxStep) {
  const float distance = (target - from).Length();
  // The test for zero matters when maxStep is negative, where the first test fails and the
  // division would be by zero.
  return distance <= maxStep || distance == 0 ? target : from + (target - from) * (maxStep / distance);
}

/// The same angle within [0, 360).
inline float NormalizeDegrees(float degrees) {
  // The remainder keeps the sign of its input: -450 leaves -90, which the next line turns into
  // 270.
  const float turn = std::fmod(degrees, 360.0f);
  const float angle = turn < 0 ? turn + 360 : turn;
  // A tiny negative angle plus 360 can round to exactly 360, which lies outside the range.
  return angle < 360 ? angle : 0;
}

}  // namespace platform
