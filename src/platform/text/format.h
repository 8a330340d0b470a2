#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "platform/text/culture.h"

/// Composite formatting: Format("{0:D2}:{1:D2} left", minutes, seconds).
///
/// A placeholder is {index[,width][:format]}; "{{" and "}}" are braces; a negative width pads on the right.
/// Formats for numbers:
///   none     every digit of an integer; a float with up to 7 significant digits, a double with up to 15
///   D, D2    an integer, padded with zeros
///   N0, N2   grouped in thousands, with that many decimals (F0, F2: not grouped)
///   #,##0.0# a pattern: 0 is a digit that always shows, # one that shows when it counts, a comma turns grouping on
/// Rounding is half away from zero. Formats may come from the backend: a bad one throws FormatError.

namespace platform {

class FormatError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// A number or a text, borrowed for the length of one call.
struct FormatArgument {
  FormatArgument(std::signed_integral auto number) : value(int64_t{number}) {}
  FormatArgument(std::unsigned_integral auto number) : value(uint64_t{number}) {}
  FormatArgument(float number) : value(number) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(bool flag) : value(std::string_view(flag ? "True" : "False")) {}
  FormatArgument(const char* text) : value(std::string_view(text)) {}
  FormatArgument(std::string_view text) : value(text) {}
  FormatArgument(const std::string& text) : value(std::string_view(text)) {}

  std::variant<int64_t, uint64_t, float, double, std::string_view> value;
};

std::string FormatList(const Culture& culture, std::string_view format,
                       std::initializer_list<FormatArgument> arguments);

std::string Format(const Culture& culture, std::string_view format, const auto&... arguments) {
  return FormatList(culture, format, {FormatArgument(arguments)...});
}

/// In the current culture.
std::string Format(std::string_view format, const auto&... arguments) {
  return FormatList(Culture::Current(), format, {FormatArgument(arguments)...});
}

}  // namespace platform
