/*
 * Compares three ways to write an amount: shortened with a unit, in full, and in full with fixed
 * separators. The last test switches the current culture to show which of them follow it, and puts
 * the former culture back at the end because other tests read the same setting.
 */
#include "framework/numbers/number_formatter.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/text/culture.h"

namespace framework {
namespace {

TEST(NumberFormatter, ShortAbbreviatesInSinglePrecision) {
  // The unit is chosen before rounding, so 999,999,999 becomes 1,000M and not 1B. The largest
  // value shows the limit of a float: about seven digits survive, hence 18,446,740,000B.
  const std::pair<uint64_t, const char*> cases[] = {
      {0, "0"},
      {999'999, "999,999"},
      {1'000'000, "1M"},
      {1'000'001, "1M"},
      {1'005'000, "1.01M"},
      {1'125'000, "1.13M"},
      {1'999'999, "2M"},
      {123'456'789, "123.46M"},
      {999'999'999, "1,000M"},
      {1'000'000'000, "1B"},
      {12'345'678'901, "12.35B"},
      {std::numeric_limits<uint64_t>::max(), "18,446,740,000B"},
  };
  const ShortNumberFormatter formatter;
  for (const auto& [number, text] : cases) EXPECT_EQ(formatter.Format(number), text);
  // A double is not abbreviated, even above a million.
  EXPECT_EQ(formatter.Format(2.5e6), "2,500,000");
}

TEST(NumberFormatter, RawAndCommasKeepEveryDigit) {
  EXPECT_EQ(RawNumberFormatter().Format(std::numeric_limits<uint64_t>::max()), "18,446,744,073,709,551,615");
  EXPECT_EQ(RawNumberFormatter().Format(1234.5), "1,235");
  // Zero gives an empty text here, unlike the short form, which writes "0".
  EXPECT_EQ(CommasNumberFormatter().Format(uint64_t{0}), "");
  EXPECT_EQ(CommasNumberFormatter().Format(2.5), "3");
}

TEST(NumberFormatter, OnlyCommasIgnoresTheCulture) {
  const Culture before = Culture::Current();
  Culture::SetCurrent(Culture::CreateSpecific("de"));
  constexpr uint64_t kAmount = 1'500'000;
  EXPECT_EQ(RawNumberFormatter().Format(kAmount), "1.500.000");
  EXPECT_EQ(ShortNumberFormatter().Format(kAmount), "1,5M");
  EXPECT_EQ(CommasNumberFormatter().Format(kAmount), "1,500,000");
  Culture::SetCurrent(before);
}

}  // namespace
}  // namespace framework
