#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <type_traits>

#include "platform/async/object.h"

namespace platform {

/// Tells bindings of one type apart: a text or an enumerator. The empty id is that of a binding without one.
class BindingId {
 public:
  BindingId() = default;
  BindingId(const char* text) : text(text) {}
  BindingId(std::string text) : text(std::move(text)) {}

  template <class Enum>
    requires std::is_enum_v<Enum>
  BindingId(Enum value) : text(TypeName<Enum>() + "(" + std::to_string(static_cast<int>(value)) + ")") {}

  const std::string& Text() const { return text; }
  bool operator==(const BindingId&) const = default;

 private:
  std::string text;
};

namespace detail {

/// An id as a template argument.
template <class Value>
struct IdLiteral {
  constexpr IdLiteral(const Value& literal) {
    if constexpr (std::is_array_v<Value>) {
      std::copy_n(literal, std::extent_v<Value>, value);
    } else {
      value = literal;
    }
  }

  Value value{};
};

}  // namespace detail

/// A parameter that asks for the binding with that id, and is otherwise a `Ref<T>`:
/// `WithId<INumberFormatter, NumberFormatterType::Commas>`, `WithId<std::string, "backend_url">`.
template <class T, detail::IdLiteral kId>
struct WithId : Ref<T> {
  explicit WithId(Ref<T> object) : Ref<T>(std::move(object)) {}
};

}  // namespace platform
