#pragma once

// Field lists: a record names its fields once, and that list serves reading, writing, templates and configs.
//
//   struct OfferDto : BaseDto {
//     void Fields(auto& field) {
//       BaseDto::Fields(field);
//       field("productIdentifier", skuId);
//       field("games", games, GamesDtoConverter{});
//     }
//   };
//   auto offer = FromJson<OfferDto>(Json::Parse(text));
//   std::string text = ToJson(offer).Dump();
//
// Keys match without regard to case, unknown keys are ignored, and a missing key leaves the field's default.
// A field may be a bool, number, string, enum class, duration (in seconds), `Json`, another record, or a vector, array,
// set, map or `OrderedMap` of those. `std::optional<T>` and `Ref<T>` tell absent (or null) from empty. Null empties a
// string or a collection, leaves a record as it is, and is an error for a number, flag or enum.
//
// A converter reads one field in its own way. It has `static T ReadJson(const Json&)`, which also sees nulls, and may
// have `static Json WriteJson(const T&)`; without it the field is written in its ordinary form.
//
// A type that is always read in its own way has `static T ReadJson(const Json&)` itself, or, as the base of a family,
// `static Ref<T> ReadJson(const Json&)`. One with `Json WriteJson() const` (virtual in a family) is written by that.

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/json/enum_names.h"
#include "platform/json/json.h"

namespace platform {

/// A JSON object as a list, for when the order of its keys matters.
template <class T>
using OrderedMap = std::vector<std::pair<std::string, T>>;

/// What a read happens within. Templates and configs derive from it to resolve their references.
struct JsonContext {
  virtual ~JsonContext() = default;

  /// Whether a key that no field takes is an error.
  bool strict = false;
};

/// How values of a type are read and written. Specialise it for a type that cannot have members of its own.
template <class T>
struct JsonCodec;

/// Reads over `value`: fields that the JSON lacks stay as they are.
template <class T>
void ReadInto(const Json& json, T& value, JsonContext& context) {
  JsonCodec<T>::Read(json, value, context);
}

template <class T>
void ReadInto(const Json& json, T& value) {
  JsonContext context;
  ReadInto(json, value, context);
}

/// Throws `JsonError`.
template <class T>
T FromJson(const Json& json) {
  T value{};
  ReadInto(json, value);
  return value;
}

template <class T>
Json ToJson(const T& value) {
  return JsonCodec<T>::Write(value);
}

/// The `field` that fills a record from an object.
class FieldReader {
 public:
  FieldReader(const Json& object, JsonContext& context);

  template <class T>
  void operator()(std::string_view key, T& value) {
    Read(key, &value, [](const Json& json, void* target, JsonContext& context) {
      ReadInto(json, *static_cast<T*>(target), context);
    });
  }

  template <class T, class Converter>
  void operator()(std::string_view key, T& value, Converter) {
    Read(key, &value,
         [](const Json& json, void* target, JsonContext&) { *static_cast<T*>(target) = Converter::ReadJson(json); });
  }

  /// In a strict context, throws if the object has a key that no field took.
  void Finish() const;

 private:
  void Read(std::string_view key, void* target, void (*read)(const Json&, void*, JsonContext&));

  const Json& object;
  JsonContext& context;
  std::vector<std::string_view> knownKeys;
};

/// The `field` that writes a record as an object.
struct FieldWriter {
  template <class T>
  void operator()(std::string_view key, const T& value) {
    object.Set(key, ToJson(value));
  }

  template <class T, class Converter>
  void operator()(std::string_view key, const T& value, Converter) {
    if constexpr (requires { Converter::WriteJson(value); }) {
      object.Set(key, Converter::WriteJson(value));
    } else {
      object.Set(key, ToJson(value));
    }
  }

  Json object = Json::Object();
};

template <class T>
concept HasFields = requires(T& record, FieldReader& field) { record.Fields(field); };

/// Reads by the field list alone, whatever `ReadJson` the type has.
template <class T>
void ReadFields(const Json& json, T& record, JsonContext& context) {
  FieldReader field(json, context);
  if constexpr (HasFields<T>) record.Fields(field);
  field.Finish();
}

/// Writes by the field list alone: `Json WriteJson() const override { return WriteFields(*this); }`.
template <class T>
Json WriteFields(const T& record) {
  FieldWriter field;
  const_cast<T&>(record).Fields(field);
  return std::move(field.object);
}

namespace detail {

template <class T, class Result>
concept ReadsItselfAs = requires(const Json& json) {
  { T::ReadJson(json) } -> std::same_as<Result>;
};

template <class T>
concept KeyedCollection = requires { typename T::value_type::second_type; };

template <class T>
concept ListCollection = !KeyedCollection<T> && !std::same_as<T, std::string> &&
                         requires(T& list, typename T::value_type item) { list.insert(list.end(), std::move(item)); };

/// Reads an item or a member, and adds its place to an error.
template <class T>
void ReadAt(auto place, const Json& json, T& value, JsonContext& context) {
  try {
    ReadInto(json, value, context);
  } catch (const JsonError& error) {
    throw error.Within(place);
  }
}

template <class Collection>
void Append(Collection& collection, typename Collection::value_type item) {
  if constexpr (requires { collection.push_back(std::move(item)); }) {
    collection.push_back(std::move(item));
  } else {
    collection.insert(std::move(item));
  }
}

size_t ReadEnum(const Json& json, std::span<const std::string_view> names);
float ReadFloat(const Json& json);
std::string ReadText(const Json& json);

}  // namespace detail

template <class T>
struct JsonCodec {
  static void Read(const Json& json, T& value, JsonContext& context) {
    if constexpr (std::is_same_v<T, Json>) {
      value = json;
    } else if constexpr (std::is_same_v<T, bool>) {
      value = json.AsBool();
    } else if constexpr (std::is_integral_v<T>) {
      auto number = [&] {
        if constexpr (std::is_signed_v<T>) return json.AsInt64();
        if constexpr (std::is_unsigned_v<T>) return json.AsUInt64();
      }();
      if (!std::in_range<T>(number)) throw json.Expected("a smaller number");
      value = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, float>) {
      value = detail::ReadFloat(json);
    } else if constexpr (std::is_same_v<T, double>) {
      value = json.AsDouble();
    } else if constexpr (std::is_same_v<T, std::string>) {
      value = detail::ReadText(json);
    } else if constexpr (std::is_enum_v<T>) {
      value = static_cast<T>(detail::ReadEnum(json, detail::kEnumNames<T>));
    } else if constexpr (detail::ReadsItselfAs<T, T>) {
      value = T::ReadJson(json);
    } else {
      static_assert(HasFields<T> || std::is_empty_v<T>, "Give this type a public `void Fields(auto& field)`");
      if (!json.IsNull()) ReadFields(json, value, context);
    }
  }

  static Json Write(const T& value) {
    if constexpr (std::is_enum_v<T>) {
      return EnumName(value).empty() ? Json(static_cast<int64_t>(value)) : Json(EnumName(value));
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      return static_cast<std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>>(value);
    } else if constexpr (std::is_convertible_v<const T&, Json>) {
      return value;
    } else if constexpr (requires { value.WriteJson(); }) {
      return value.WriteJson();
    } else if constexpr (HasFields<T>) {
      return WriteFields(value);
    } else {
      static_assert(std::is_empty_v<T>, "Give this type a public `Fields(auto& field)` or `Json WriteJson() const`");
      return Json::Object();
    }
  }
};

template <class T>
struct JsonCodec<std::optional<T>> {
  static void Read(const Json& json, std::optional<T>& value, JsonContext& context) {
    value.reset();
    if (!json.IsNull()) ReadInto(json, *(value = T()), context);
  }

  static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
};

template <class T>
struct JsonCodec<std::shared_ptr<T>> {
  static void Read(const Json& json, std::shared_ptr<T>& value, JsonContext& context) {
    using Record = std::remove_const_t<T>;
    if constexpr (detail::ReadsItselfAs<Record, std::shared_ptr<Record>>) {
      value = Record::ReadJson(json);
    } else {
      auto record = json.IsNull() ? nullptr : std::make_shared<Record>();
      if (record) ReadInto(json, *record, context);
      value = std::move(record);
    }
  }

  static Json Write(const std::shared_ptr<T>& value) { return value ? ToJson(*value) : Json(); }
};

template <detail::ListCollection List>
struct JsonCodec<List> {
  static void Read(const Json& json, List& list, JsonContext& context) {
    list.clear();
    if (json.IsNull()) return;
    size_t index = 0;
    for (const Json& source : json.Items()) {
      typename List::value_type item{};
      detail::ReadAt(index++, source, item, context);
      detail::Append(list, std::move(item));
    }
  }

  static Json Write(const List& list) {
    Json array = Json::Array();
    for (const typename List::value_type& item : list) array.Push(ToJson(item));
    return array;
  }
};

template <class T, size_t Count>
struct JsonCodec<std::array<T, Count>> {
  static void Read(const Json& json, std::array<T, Count>& items, JsonContext& context) {
    if (json.Items().size() != Count) throw json.Expected("an array of " + std::to_string(Count));
    for (size_t index = 0; index < Count; ++index) detail::ReadAt(index, json[index], items[index], context);
  }

  static Json Write(const std::array<T, Count>& items) { return ToJson(std::vector<T>(items.begin(), items.end())); }
};

/// Keys may be strings, integers or enums.
template <detail::KeyedCollection Map>
struct JsonCodec<Map> {
  static void Read(const Json& json, Map& map, JsonContext& context) {
    map.clear();
    if (json.IsNull()) return;
    for (const JsonMember& member : json.Members()) {
      std::remove_const_t<typename Map::value_type::first_type> key{};
      typename Map::value_type::second_type value{};
      detail::ReadAt(std::string_view(member.key), Json(member.key), key, context);
      detail::ReadAt(std::string_view(member.key), member.value, value, context);
      detail::Append(map, {std::move(key), std::move(value)});
    }
  }

  static Json Write(const Map& map) {
    Json object = Json::Object();
    for (const auto& [key, value] : map) object.Set(ToJson(key).ToText(), ToJson(value));
    return object;
  }
};

template <class Count, class Period>
struct JsonCodec<std::chrono::duration<Count, Period>> {
  using Duration = std::chrono::duration<Count, Period>;
  using InSeconds = std::chrono::duration<double>;

  static void Read(const Json& json, Duration& value, JsonContext&) {
    constexpr InSeconds kLongest{4e9};
    InSeconds seconds(json.AsDouble());
    if (std::chrono::abs(seconds) > kLongest) throw json.Expected("fewer seconds");
    if constexpr (std::is_floating_point_v<Count>) {
      value = seconds;
    } else {
      value = std::chrono::round<Duration>(seconds);
    }
  }

  static Json Write(const Duration& value) { return InSeconds(value).count(); }
};

}  // namespace platform
