/*
 * Checks numbers held as a mantissa with a power of ten, first on their own and then through the
 * formatter that shortens them for display. The formatter takes its suffix from the power, so its
 * expectations build on the normal forms and the ordering that the first two tests pin down.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/numbers/big_number_formatter.h"

namespace framework {
namespace {

TEST(BigNumber, ArithmeticGivesNormalForms) {
  const std::pair<BigNumber, const char*> cases[] = {
      {1500, "1.5*10^3"},
      {1000, "1*10^3"},
      {BigNumber(999) + 1, "1*10^3"},
      {BigNumber(1500) - 1400, "1*10^2"},
      {BigNumber(1500) - 1500, "0*10^0"},
      {BigNumber(5) - 125, "-1.2*10^2"},
      {BigNumber(5, 900) + 1, "5*10^900"},
      {BigNumber(5, 900) * 40, "2*10^902"},
      {BigNumber(1, 900) / 4, "2.5*10^899"},
      {BigNumber(5) / 200, "0.025*10^0"},
      {BigNumber::Pow(20, 3), "8*10^3"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(value.ToString(), text);
  EXPECT_THROW(BigNumber{INFINITY}, std::domain_error);
  EXPECT_THROW(BigNumber(1) / 0, std::domain_error);
}

TEST(BigNumber, ComparesStrictly) {
  // The values stand in strictly rising order, so comparing two addresses in the array gives the
  // expected result, and an element against itself must be neither less nor greater.
  const BigNumber ascending[] = {-2000, -3, 0, 0.5, 9, BigNumber(250, 0), BigNumber(3, 2), BigNumber(1, 700)};
  for (const BigNumber& a : ascending) {
    for (const BigNumber& b : ascending) {
      EXPECT_EQ(a < b, &a < &b) << a.ToString() << " and " << b.ToString();
      EXPECT_EQ(a > b, &a > &b) << a.ToString() << " and " << b.ToString();
    }
  }
}

TEST(BigNumberFormatter, ChoosesTheSuffixByThePower) {
  // From 10^15 on, the letter pair moves one step per three powers: 10^90 is (90 - 15) / 3 = 25
  // steps past aa, which is az, and 10^93 carries over to ba.
  const std::pair<BigNumber, const char*> cases[] = {
      {12, "12"},           {1234, "1,234"},     {12'345, "12.35K"},  {123'456, "123.46K"}, {1'234'567, "1.23M"},
      {{1, 14}, "100.00T"}, {{1, 15}, "1.00aa"}, {{1, 18}, "1.00ab"}, {{1, 90}, "1.00az"},  {{1, 93}, "1.00ba"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(BigNumberFormatter().Format(value), text);
}

TEST(BigNumberFormatter, DropsOnlyTheFraction) {
  const BigNumberFormatter formatter;
  EXPECT_EQ(formatter.FormatToLower(123.45), "123");
  EXPECT_EQ(formatter.FormatToBigger(123.45), "124");
  EXPECT_EQ(formatter.FormatToLower(1'239'000), "1.24M");
  EXPECT_EQ(formatter.FormatToLower(113), "113");
}

}  // namespace
}  // namespace framework
