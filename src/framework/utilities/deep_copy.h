#pragma once

#include <iterator>
#include <string_view>
#include <type_traits>

#include "framework/prelude.h"
#include "platform/json/fields.h"

namespace framework {

class DeepCopy {
 public:
  /// A copy that shares no record with the original, however deep its field list holds one by `Ref`. What cannot be
  /// copied (an `Object`, such as an asset) stays shared.
  template <class T>
  static T DeepClone(T record) {
    Unshare(record);
    return record;
  }

 private:
  template <class T>
  static void Unshare(T& value) {
    if constexpr (HasFields<T>) {
      auto field = [](std::string_view, auto& member, auto... /*converter*/) { Unshare(member); };
      value.Fields(field);
    } else if constexpr (requires { std::begin(value); }) {
      for (auto&& item : value) Unshare(item);
    } else if constexpr (requires { value.second; }) {
      Unshare(value.second);
    } else if constexpr (requires { value.has_value(); }) {
      if (value) Unshare(*value);
    }
  }

  template <class T>
  static void Unshare(Ref<T>& shared) {
    using Record = std::remove_const_t<T>;
    if constexpr (std::is_copy_constructible_v<Record>) {
      if (shared) shared = Make<Record>(DeepClone<Record>(*shared));
    }
  }
};

}  // namespace framework
