/*
 * Builds cultures from ICU locale data and looks up English language names. One static object
 * holds the current culture; it starts out equal to the invariant one, and SetCurrent assigns into
 * it, so references handed out by Current() see the change.
 */
#include "platform/text/culture.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

namespace platform {
namespace {

Culture& CurrentCulture() {
  static Culture current;
  return current;
}

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string bytes;
  return text.toUTF8String(bytes);
}

std::string EnglishNameOf(const icu::Locale& locale) {
  icu::UnicodeString name;
  return ToUtf8(locale.getDisplayLanguage(icu::Locale::getEnglish(), name));
}

}  // namespace

const Culture& Culture::Invariant() {
  static const Culture invariant;
  return invariant;
}

const Culture& Culture::Current() {
  return CurrentCulture();
}

void Culture::SetCurrent(Culture culture) {
  CurrentCulture() = std::move(culture);
}

Culture Culture::CreateSpecific(std::string_view name) {
  UErrorCode status = U_ZERO_ERROR;
  // Cuts off an encoding or modifier: "de_CH.UTF-8" becomes "de_CH".
  icu::Locale locale(std::string(name.substr(0, name.find_first_of(".@"))).c_str());
  if (!*locale.getISO3Language()) return {.name = "en-US"};
  locale.addLikelySubtags(status);
  // The likely subtags turn "de" into "de_Latn_DE"; rebuilding from language and country drops the
  // script again, which leaves "de-DE".
  const icu::Locale specific(locale.getLanguage(), locale.getCountry());
  // Print writes only the digits 0 to 9, so the separators must be those that go with Latin
  // digits.
  const icu::DecimalFormatSymbols symbols(
      icu::Locale(locale.getLanguage(), locale.getCountry(), nullptr, "numbers=latn"), status);
  Culture culture{.name = specific.toLanguageTag<std::string>(status),
                  .groupSeparator = ToUtf8(symbols.getSymbol(symbols.kGroupingSeparatorSymbol)),
                  .decimalSeparator = ToUtf8(symbols.getSymbol(symbols.kDecimalSeparatorSymbol))};
  // ICU calls do nothing once the status holds a failure, so one check covers the steps above.
  if (U_FAILURE(status)) return {.name = "en-US"};
  // The game's fonts have no narrow no-break space.
  if (culture.groupSeparator == "\u202f") culture.groupSeparator = "\u00a0";
  return culture;
}

std::vector<Language> AllLanguages() {
  std::vector<Language> languages;
  // The list ends with a null pointer and also holds three-letter codes, which are skipped.
  for (const char* const* code = icu::Locale::getISOLanguages(); *code; ++code) {
    if (std::string_view(*code).size() == 2) languages.push_back({EnglishNameOf(icu::Locale(*code)), *code});
  }
  return languages;
}

std::string EnglishLanguageName(const Culture& culture) {
  return culture.name.empty() ? "Unknown" : EnglishNameOf(icu::Locale(culture.name.c_str()));
}

}  // namespace platform
