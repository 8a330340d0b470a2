/*
 * Finds the index of the enum name that a text spells or numbers.
 */
#include "platform/json/enum_names.h"

#include <string>

#include "platform/json/json.h"

namespace platform::detail {

std::optional<size_t> FindEnumValue(std::span<const std::string_view> names, std::string_view text) {
  std::string word(text);
  std::erase(word, '-');
  for (size_t value = 0; value < names.size(); ++value) {
    // An empty name marks a value without a member, so its number is refused too.
    if (names[value].empty()) continue;
    // The number is compared with the text as given, dashes included, so "-3" does not pass for 3.
    if (EqualsIgnoringCase(names[value], word) || text == std::to_string(value)) return value;
  }
  return std::nullopt;
}

}  // namespace platform::detail
