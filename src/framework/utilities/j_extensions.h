#pragma once

#include <typeinfo>

#include "framework/prelude.h"
#include "platform/json/fields.h"

namespace framework {

/// Compares records by their JSON.
struct JExtensions {
  /// True if both are absent, or both are of one run-time type and are written as the same text.
  template <class First, class Second>
  static bool JSONEquals(const First* first, const Second* second) {
    if (!first || !second) return !first && !second;
    if (typeid(*first) != typeid(*second)) return false;
    return static_cast<const void*>(first) == second || ToJson(*first).Dump() == ToJson(*second).Dump();
  }
};

}  // namespace framework
