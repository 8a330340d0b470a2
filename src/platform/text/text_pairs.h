#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// Named texts that keep their order: headers, form fields, event parameters.
using TextPairs = std::vector<std::pair<std::string, std::string>>;

/// The first value with exactly this name, or null.
inline const std::string* FindValue(const TextPairs& pairs, std::string_view name) {
  for (const auto& pair : pairs) {
    if (pair.first == name) return &pair.second;
  }
  return nullptr;
}

}  // namespace platform
