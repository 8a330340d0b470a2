/*
 * Turns a BigNumber in normal form into short text. Format picks a pattern by the power; the
 * provider scales the mantissa and, from power 4 on, adds a suffix. The Lower and Bigger variants
 * first remove the fraction in ToWhole.
 */
#include "framework/numbers/big_number_formatter.h"

#include <algorithm>
#include <cmath>

#include "platform/text/format.h"

namespace framework {
namespace {

constexpr int kFirstSuffixedPower = 4;

BigNumber ToWhole(BigNumber value, double (*drop)(double)) {
  const double units = std::pow(10.0, std::min(value.PowOfTen, 200));
  const double full = value.Number * units;
  // 1.13 times 100 is a hair below 113 in binary; that hair is no fraction of the value.
  const bool isWhole = std::abs(full - std::round(full)) <= std::abs(full) * 1e-14;
  // Normalized because rounding up can reach the next power: 9999.5 becomes 10000, so 10*10^3
  // turns into 1*10^4 and reads "10.00K".
  return isWhole ? value : BigNumber(drop(full) / units, value.PowOfTen).Normalized();
}

}  // namespace

std::string BigNumberFormatter::Format(BigNumber value) const {
  if (value.PowOfTen >= kFirstSuffixedPower) return BigNumberFormatProvider::Format("{0:#0.00}", value);
  return BigNumberFormatProvider::Format(value.PowOfTen == 3 ? "{0:#0,0}" : "{0:#0}", value);
}

std::string BigNumberFormatter::FormatToLower(BigNumber value) const {
  return Format(ToWhole(value, std::floor));
}

std::string BigNumberFormatter::FormatToBigger(BigNumber value) const {
  return Format(ToWhole(value, std::ceil));
}

std::string BigNumberFormatProvider::Format(std::string_view format, std::optional<BigNumber> value) {
  if (!value) return "0";
  const int power = value->PowOfTen;
  if (power < kFirstSuffixedPower) return platform::Format(format, value->Number * std::pow(10.0, power));
  // 1.23*10^7 is scaled by 10^1 to 12.30 and gets the M of power 7.
  return platform::Format(format, value->Number * std::pow(10.0, power % 3)) + SuffixOf(power);
}

std::string BigNumberFormatProvider::SuffixOf(int power) {
  constexpr std::string_view kNamed = "KMBT";
  const size_t group = power / 3 - 1;
  if (group < kNamed.size()) return {kNamed[group]};
  const size_t pair = group - kNamed.size();
  // Power 15 gives pair 0, "aa"; power 93 gives pair 26, "ba". From power 2043 on, the call to at
  // throws.
  return {alphabet.at(pair / alphabet.size()), alphabet[pair % alphabet.size()]};
}

}  // namespace framework
