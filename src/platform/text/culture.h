#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// How a region writes its numbers.
struct Culture {
  std::string name;  // "en-US"; empty for the invariant culture.
  std::string groupSeparator = ",";
  std::string decimalSeparator = ".";
  std::string negativeSign = "-";

  static const Culture& Invariant();

  /// The device's culture while an engine runs, otherwise the invariant one.
  static const Culture& Current();
  static void SetCurrent(Culture culture);

  /// From a language, with or without a region: "de" gives "de-DE", "de_CH.UTF-8" gives "de-CH".
  /// A name that is no language, such as "C", gives "en-US".
  static Culture CreateSpecific(std::string_view name);
};

struct Language {
  std::string englishName;    // "German"
  std::string twoLetterCode;  // "de"
};

/// Every language that has a two-letter ISO code, ordered by that code.
std::vector<Language> AllLanguages();

/// "German" for "de-CH".
std::string EnglishLanguageName(const Culture& culture);

}  // namespace platform
