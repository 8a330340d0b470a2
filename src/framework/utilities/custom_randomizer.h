#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/prelude.h"
#include "platform/device/random.h"

namespace framework {

/// Fills records with made-up values.
class CustomRandomizer {
 public:
  using UniqueId = std::array<uint8_t, 16>;

  /// A fixed text, a random id or 32-bit integer, or else the type's default.
  template <class T>
  static T GetRandomValue(IRandom& random) {
    T value{};
    if constexpr (std::is_same_v<T, std::string>) {
      value = "fake-string";
    } else if constexpr (std::is_same_v<T, int32_t>) {
      value = random.Range(0, std::numeric_limits<int32_t>::max());
    } else if constexpr (std::is_same_v<T, UniqueId>) {
      for (uint8_t& byte : value) byte = static_cast<uint8_t>(random.Range(0, 256));
    }
    return value;
  }

  /// The same for a named member, whose text says which member it is: "fake-string-title".
  template <class T>
  static T GetRandomValue(IRandom& random, std::string_view member) {
    T value = GetRandomValue<T>(random);
    if constexpr (std::is_same_v<T, std::string>) {
      value += '-';
      for (const char letter : member) value += letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter;
    }
    return value;
  }

  /// Sets every member of the record's field list.
  static void Randomize(IRandom& random, auto& record) {
    auto field = [&]<class T>(std::string_view name, T& member, auto... /*converter*/) {
      member = GetRandomValue<T>(random, name);
    };
    record.Fields(field);
  }
};

}  // namespace framework
