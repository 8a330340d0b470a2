/*
 * Compares finished strings from Format with the expected text, then checks the calls that must
 * throw FormatError, and last how a culture name is resolved. The cultures matter to the same
 * code, since separators and rounding in the German case run through Format as well. The expected
 * strings fix the rounding rule: halves go away from zero, so -999.5 under n0 becomes -1,000.
 */
#include "platform/text/format.h"

#include <gtest/gtest.h>

#include <limits>

namespace platform {
namespace {

TEST(FormatTest, PrintsNumbersAndTexts) {
  // Rounding follows the decimal digits a reader sees, not the stored binary value: the double
  // 1.005 lies slightly below 1.005, yet F2 must give 1.01.
  const std::pair<std::string, std::string> cases[] = {
      {Format("{0:D2}:{1:D2} {2}", 5, 123, "left"), "05:123 left"},
      {Format("{{{1}}} {0,4}|{0,-4}|%s%n", "ab", 7), "{7}   ab|ab  |%s%n"},
      {Format("{0:n0}", std::numeric_limits<uint64_t>::max()), "18,446,744,073,709,551,615"},
      {Format("{0}", std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
      {Format("{0:n0} {1:n0} {2:n0} {3:n0}", 0, 1234.5, -999.5, -0.2), "0 1,235 -1,000 0"},
      {Format("{0:F2} {1:F2} {2:F1}", 1.005, 0.004, 0.05), "1.01 0.00 0.1"},
      {Format("{0} {1} {2} {3}", 4.99f, 5.0, 0.1 + 0.2, 0.0001), "4.99 5 0.3 0.0001"},
      {Format("{0} {1} {2}", 1e15, 1.5e-7, std::numeric_limits<double>::quiet_NaN()), "1E+15 1.5E-07 NaN"},
      {Format("{0:#,###.##} {1:#,###.##} {2:#,###.##}", 123.456789f, 1.999999f, 1.8446744e10f),
       "123.46 2 18,446,740,000"},
      {Format("[{0:#,#}] {1:#,#} {2:#0.00} {3:#0,0}", 0, 1000, 12.345, 1234), "[] 1,000 12.35 1,234"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(FormatTest, ABadFormatIsAnError) {
  for (const char* format :
       {"{", "}", "{0", "{}", "{1}", "{-1}", "{a}", "{0:Q}", "{0:D999}", "{0,99999999}", "{0:#.#.#}"}) {
    EXPECT_THROW(Format(format, 1), FormatError) << format;
  }
  EXPECT_THROW(Format("{0:D2}", 1.5), FormatError);
}

TEST(CultureTest, ComesFromALanguageOrALocaleName) {
  // A bare language gets a region, and that culture's separators then apply: 1234567.25 with one
  // decimal becomes 1.234.567,3.
  const Culture german = Culture::CreateSpecific("de");
  EXPECT_EQ(german.name, "de-DE");
  EXPECT_EQ(Format(german, "{0:n1}", 1234567.25), "1.234.567,3");
  EXPECT_EQ(EnglishLanguageName(german), "German");
  EXPECT_EQ(Culture::CreateSpecific("pt_PT.UTF-8").name, "pt-PT");
  for (const char* name : {"C", "C.UTF-8", "POSIX", ""}) EXPECT_EQ(Culture::CreateSpecific(name).name, "en-US") << name;
}

}  // namespace
}  // namespace platform
