/*
 * Turns coin amounts into text in three styles. Raw writes all digits in the device's culture,
 * Short abbreviates whole numbers from a million up and leaves the rest to Raw, and Commas uses
 * the invariant culture, so its text is the same on every device.
 */
#include "framework/numbers/number_formatter.h"

#include "platform/text/format.h"

namespace framework {
namespace {

constexpr std::string_view kRawFormat = "{0:n0}";
// This pattern writes no digit for zero, hence the empty text; the raw one writes "0".
constexpr std::string_view kCommasFormat = "{0:#,#}";

}  // namespace

std::string RawNumberFormatter::Format(uint64_t number) const {
  return platform::Format(kRawFormat, number);
}

std::string RawNumberFormatter::Format(double number) const {
  return platform::Format(kRawFormat, number);
}

std::string ShortNumberFormatter::Format(uint64_t number) const {
  // Billions are tested first, as they would pass the test for millions too.
  if (number >= B_NUMBERS) return FormatNumber(number, "B", B_NUMBERS);
  if (number >= M_NUMBERS) return FormatNumber(number, "M", M_NUMBERS);
  return RawNumberFormatter::Format(number);
}

std::string ShortNumberFormatter::FormatNumber(uint64_t number, std::string_view prefix, uint64_t numberBaseValue) {
  // Single precision shows in the text, and is meant to: 999,999,999 reads "1,000M".
  const auto narrow = [](uint64_t value) { return static_cast<float>(static_cast<double>(value)); };
  return platform::Format("{0:#,###.##}{1}", narrow(number) / narrow(numberBaseValue), prefix);
}

std::string CommasNumberFormatter::Format(uint64_t number) const {
  return platform::Format(Culture::Invariant(), kCommasFormat, number);
}

std::string CommasNumberFormatter::Format(double number) const {
  return platform::Format(Culture::Invariant(), kCommasFormat, number);
}

}  // namespace framework
