/*
 * Converts vectors, rectangles and colours between their value types and JSON. Writing settles on
 * one form for each type, the pair, the four numbers or the eight digits, while reading also takes
 * the shorthands: one number for a vector and six digits for a colour.
 */
#include "platform/json/math_fields.h"

#include <charconv>
#include <cstdio>

namespace platform {

void JsonCodec<Vec2>::Read(const Json& json, Vec2& value, JsonContext&) {
  if (!json.IsNumber() && !(json.IsArray() && json.Size() == 2)) throw json.Expected("[x, y] or one number");
  // A lone number is read once for each axis, so 3 becomes (3, 3).
  value = {FromJson<float>(json.IsNumber() ? json : json[0]), FromJson<float>(json.IsNumber() ? json : json[1])};
}

Json JsonCodec<Vec2>::Write(Vec2 value) {
  return Json::Array({value.x, value.y});
}

void JsonCodec<Rect>::Read(const Json& json, Rect& value, JsonContext&) {
  const auto [minX, minY, maxX, maxY] = FromJson<std::array<float, 4>>(json);
  value = {{minX, minY}, {maxX, maxY}};
}

Json JsonCodec<Rect>::Write(const Rect& value) {
  return Json::Array({value.min.x, value.min.y, value.max.x, value.max.y});
}

void JsonCodec<Color>::Read(const Json& json, Color& value, JsonContext&) {
  const std::string text = json.ToText();
  const char* end = text.data() + text.size();
  uint32_t bits = 0;
  // The sizes count the "#". Parsing stops at the first character that is not a hex digit, so only
  // a stop at the very end proves every digit valid.
  const bool isColor = (text.size() == 7 || text.size() == 9) && text.front() == '#' &&
                       std::from_chars(text.data() + 1, end, bits, 16).ptr == end;
  if (!isColor) throw json.Expected(R"(a colour, "#rrggbb" or "#rrggbbaa")");
  // Six digits carry no alpha, so an opaque one is appended: 336699 becomes 336699ff.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  value = {channel(24), channel(16), channel(8), channel(0)};
}

Json JsonCodec<Color>::Write(Color value) {
  // Clamping first keeps the result within two hex digits. A channel of 0.5 gives 127.5, which
  // rounds to 128 and prints as 80.
  const auto byte = [](float channel) { return static_cast<unsigned>(std::lround(Clamp01(channel) * 255)); };
  // Room for "#", eight digits and the closing NUL.
  char text[10];
  std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
  return text;
}

}  // namespace platform
