/*
 * Expands composite format strings. FormatList copies plain text and hands what stands between
 * braces to Expand, which picks the argument and lets ArgumentPrinter print it by type. Numbers
 * become a Decimal, the format becomes a Layout, and Print rounds the one to fit the other and
 * writes it with the culture's signs. Whatever cannot be parsed on the way ends as a FormatError.
 */
#include "platform/text/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace platform {
namespace {

constexpr int kFloatDigits = 7;
// At 15 digits the double nearest to 1.005 reads 1.00500000000000, so its binary error is gone
// before Round sees it.
constexpr int kDoubleDigits = 15;
constexpr int kMaxPrecision = 99;
constexpr int kMaxWidth = 1000;

// A number as decimal digits, so that rounding sees what a reader would: 1.005 rounds up.
struct Decimal {
  bool negative = false;
  std::string digits;  // No leading or trailing zeros; empty for zero.
  // The value is 0.digits times ten to the power of `point`: 1200 is "12" with point 4, 0.05 is
  // "5" with point -1.
  int point = 0;       // How many digits stand before the decimal point; may lie outside `digits`.

  char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

  void Trim() {
    digits.erase(digits.find_last_not_of('0') + 1);
    // Resets the sign too, so that -0.4 rounded to no decimals prints "0" and not "-0".
    if (digits.empty()) *this = {};
  }

  // Keeps `point + decimals` digits and looks at the first one dropped. 1.005 to two decimals is
  // "1005" with point 1: three digits stay, the fourth is a 5, and "100" becomes "101", which is
  // 1.01.
  void Round(int decimals) {
    const int keep = point + decimals;
    if (keep >= std::ssize(digits)) return;
    const bool up = DigitAt(keep) >= '5';
    digits.resize(std::max(keep, 0));
    if (up) {
      // Nines at the end would carry, so they go, and the digit before them is raised. If nothing
      // is left, the carry makes a new leading digit: 9.99 to one decimal becomes "1" with point
      // 2, which is 10.
      digits.erase(digits.find_last_not_of('9') + 1);
      if (digits.empty()) {
        digits = "1";
        ++point;
      } else {
        ++digits.back();
      }
    }
    Trim();
  }
};

struct Layout {
  int minWhole = 1;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouped = false;
};

Decimal FromInteger(bool negative, uint64_t magnitude) {
  Decimal number{negative, std::to_string(magnitude)};
  // Must come before Trim, which takes the zeros off the end of 1200 but leaves its four places.
  number.point = static_cast<int>(number.digits.size());
  number.Trim();
  return number;
}

// Expects a finite value; PrintReal sorts out the others first. With 7 digits, 1234.5 is written
// as "1.234500e+03", which gives "1234500" and point 4, then "12345" after trimming.
Decimal FromReal(double value, int significantDigits) {
  char buffer[32];
  char* end =
      std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific, significantDigits - 1)
          .ptr;
  char* exponent = std::find(buffer, end, 'e');
  Decimal number{value < 0, buffer[0] + std::string(buffer + 2, exponent),
                 std::stoi(std::string(exponent + 1, end)) + 1};
  number.Trim();
  return number;
}

std::string Print(Decimal number, Layout layout, const Culture& culture) {
  // Rounding comes first because a carry can add a whole digit.
  number.Round(layout.maxDecimals);
  std::string text = number.negative ? culture.negativeSign : "";
  // Counts places down to the units. Places beyond the number's own give an index below 0, for
  // which DigitAt returns the padding zero. In 1234567 a separator follows places 7 and 4:
  // 1,234,567.
  for (int place = std::max(number.point, layout.minWhole); place > 0; --place) {
    text += number.DigitAt(number.point - place);
    if (layout.grouped && place > 1 && place % 3 == 1) text += culture.groupSeparator;
  }
  // Round has already limited the digits to maxDecimals, so only the minimum is left to enforce
  // here.
  const int decimals = std::max(layout.minDecimals, static_cast<int>(number.digits.size()) - number.point);
  if (decimals > 0) text += culture.decimalSeparator;
  for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.point + i);
  return text;
}

// The whole text must be a number: empty text, spaces, a plus sign or an overflow give null, while
// a minus sign is accepted.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "#,##0.0#" gives at least one whole digit, one to two decimals, and grouping.
std::optional<Layout> ParsePattern(std::string_view pattern) {
  const size_t dot = std::min(pattern.find('.'), pattern.size());
  const std::string_view whole = pattern.substr(0, dot);
  const std::string_view fraction = pattern.substr(std::min(dot + 1, pattern.size()));
  if (whole.find_first_not_of("#0,") != whole.npos || fraction.find_first_not_of("#0") != fraction.npos) {
    return std::nullopt;
  }
  // From the first 0 on, every place shows, even one written as #. "0,000" therefore asks for four
  // digits, its comma not counted.
  const std::string_view forced = whole.substr(std::min(whole.find('0'), whole.size()));
  return Layout{.minWhole = static_cast<int>(std::ssize(forced) - std::count(forced.begin(), forced.end(), ',')),
                .minDecimals = static_cast<int>(fraction.rfind('0') + 1),
                .maxDecimals = static_cast<int>(fraction.size()),
                .grouped = whole.find(',') != whole.npos};
}

// Needs a format that is not empty; PrintAs handles the empty one itself. D is refused for a float
// or double, and a missing precision means 1 for D and 2 for N and F.
std::optional<Layout> ParseLayout(std::string_view format, bool integer) {
  if (std::string_view("DdNnFf").find(format[0]) == format.npos) return ParsePattern(format);
  const char kind = static_cast<char>(format[0] | 0x20);
  const std::optional<int> precision = format.size() > 1 ? ParseInt(format.substr(1)) : kind == 'd' ? 1 : 2;
  if (!precision || *precision < 0 || *precision > kMaxPrecision) return std::nullopt;
  if (kind != 'd') return Layout{1, *precision, *precision, kind == 'n'};
  if (!integer) return std::nullopt;
  return Layout{.minWhole = std::max(*precision, 1)};
}

std::string PrintAs(const Decimal& number, std::string_view format, bool integer, const Culture& culture) {
  const std::optional<Layout> layout =
      format.empty() ? Layout{.maxDecimals = kMaxPrecision} : ParseLayout(format, integer);
  if (!layout) throw FormatError("\"" + std::string(format) + "\" is no format for this number");
  return Print(number, *layout, culture);
}

std::string PrintReal(double value, int significantDigits, std::string_view format, const Culture& culture) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return (value < 0 ? culture.negativeSign : "") + "Infinity";
  Decimal number = FromReal(value, significantDigits);
  const int exponent = number.point - 1;
  // Without a format, very large and very small values get an exponent: 0.0001 stays as it is,
  // 0.00001 becomes "1E-05", and a double of 1e15 becomes "1E+15".
  if (!format.empty() || (exponent > -5 && exponent < significantDigits))
    return PrintAs(number, format, false, culture);
  // Moves the decimal point behind the first digit; the exponent appended below makes up for it.
  number.point = 1;
  return PrintAs(number, "", false, culture) + Format(exponent < 0 ? "E-{0:D2}" : "E+{0:D2}", std::abs(exponent));
}

struct ArgumentPrinter {
  std::string_view format;
  const Culture& culture;

  std::string operator()(int64_t value) const {
    const auto bits = static_cast<uint64_t>(value);
    // Negating as unsigned also works for the smallest int64_t, whose magnitude does not fit the
    // signed type.
    return PrintAs(FromInteger(value < 0, value < 0 ? 0 - bits : bits), format, true, culture);
  }
  std::string operator()(uint64_t value) const { return PrintAs(FromInteger(false, value), format, true, culture); }
  std::string operator()(float value) const { return PrintReal(value, kFloatDigits, format, culture); }
  std::string operator()(double value) const { return PrintReal(value, kDoubleDigits, format, culture); }
  std::string operator()(std::string_view text) const { return std::string(text); }
};

// `placeholder` is what stands between the braces.
std::string Expand(std::string_view placeholder, std::initializer_list<FormatArgument> arguments,
                   const Culture& culture) {
  // The colon is looked for first, so that the comma in "{0:#,##0}" belongs to the format and not
  // to a width.
  const size_t colon = placeholder.find(':');
  const std::string_view head = placeholder.substr(0, colon);
  const std::string_view format = colon == placeholder.npos ? "" : placeholder.substr(colon + 1);
  const size_t comma = head.find(',');
  const std::optional<int> index = ParseInt(head.substr(0, comma));
  const std::optional<int> width = comma == head.npos ? 0 : ParseInt(head.substr(comma + 1));
  if (!index || !width || *width > kMaxWidth || *width < -kMaxWidth) {
    throw FormatError("{" + std::string(placeholder) + "} is no placeholder; write a brace as {{ or }}");
  }
  if (*index < 0 || *index >= std::ssize(arguments)) {
    throw FormatError("{" + std::string(placeholder) + "} has no argument");
  }
  const std::string text = std::visit(ArgumentPrinter{format, culture}, arguments.begin()[*index].value);
  // A text longer than the width is not cut; the signed difference is then negative and becomes 0.
  const std::string padding(std::max<ptrdiff_t>(std::abs(*width) - std::ssize(text), 0), ' ');
  return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatList(const Culture& culture, std::string_view format,
                       std::initializer_list<FormatArgument> arguments) {
  std::string text;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c != '{' && c != '}') {
      text += c;
    } else if (i + 1 < format.size() && format[i + 1] == c) {
      // Appends one brace and steps over its twin.
      text += format[i++];
    } else if (const size_t close = format.find('}', i); c == '{' && close != format.npos) {
      text += Expand(format.substr(i + 1, close - i - 1), arguments, culture);
      // Goes on behind the closing brace, so braces inside an inserted text are not expanded
      // again.
      i = close;
    } else {
      throw FormatError("A brace stands alone in the format \"" + std::string(format) + "\"; double it");
    }
  }
  return text;
}

}  // namespace platform
