#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace platform {
namespace detail {

inline constexpr size_t kEnumValues = 48;

/// The compiler spells a member "Ease::Linear" in a function's signature, and any other value "(Ease)7".
template <auto Value>
constexpr std::string_view SpellEnumValue() {
  std::string_view signature = __PRETTY_FUNCTION__;
  std::string_view name = signature.substr(0, signature.find_first_of(";]", signature.find("Value = ")));
  name.remove_prefix(name.find_last_of(":) ") + 1);
  return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name;
}

template <class Enum, size_t... Values>
constexpr std::array<std::string_view, kEnumValues> SpellEnum(std::index_sequence<Values...>) {
  return {SpellEnumValue<static_cast<Enum>(Values)>()...};
}

template <class Enum>
inline constexpr auto kEnumNames = SpellEnum<Enum>(std::make_index_sequence<kEnumValues>());

std::optional<size_t> FindEnumValue(std::span<const std::string_view> names, std::string_view text);

}  // namespace detail

/// The name of a member of an `enum class`, as it is declared. Empty for any other value, and for values beyond 47.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
  auto index = static_cast<size_t>(value);
  return index < detail::kEnumValues ? detail::kEnumNames<Enum>[index] : std::string_view();
}

/// The member that `text` gives by number or by name. Letter case and dashes do not count: "top-left" is `TopLeft`.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view text) {
  auto value = detail::FindEnumValue(detail::kEnumNames<Enum>, text);
  return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

}  // namespace platform
