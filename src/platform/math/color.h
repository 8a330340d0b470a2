/*
 * A colour as a plain value, with tinting and blending done channel by channel.
 */
#pragma once

#include "platform/math/vec2.h"

namespace platform {

/// Straight alpha, each channel from 0 to 1. White by default.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  bool operator==(const Color&) const = default;
  // Tints: white leaves the other colour unchanged.
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
};

// Alpha does not weight the other channels: halfway from transparent white to opaque red is (1,
// 0.5, 0.5, 0.5).
constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace platform
