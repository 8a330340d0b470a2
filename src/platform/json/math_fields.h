#pragma once

#include "platform/json/fields.h"
#include "platform/math/color.h"
#include "platform/math/rect.h"

namespace platform {

/// `[x, y]`, or one number for both.
template <>
struct JsonCodec<Vec2> {
  static void Read(const Json& json, Vec2& value, JsonContext& context);
  static Json Write(Vec2 value);
};

/// `[minX, minY, maxX, maxY]`.
template <>
struct JsonCodec<Rect> {
  static void Read(const Json& json, Rect& value, JsonContext& context);
  static Json Write(const Rect& value);
};

/// "#rrggbb" or "#rrggbbaa".
template <>
struct JsonCodec<Color> {
  static void Read(const Json& json, Color& value, JsonContext& context);
  static Json Write(Color value);
};

}  // namespace platform
