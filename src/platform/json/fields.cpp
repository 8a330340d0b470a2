/*
 * Does the untemplated work behind field lists. The reader is built on an object, is called once
 * per field, and is then asked to finish, which compares the object's keys with those the calls
 * recorded. The enum, float and text helpers serve the codecs.
 */
#include "platform/json/fields.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

std::string ListNames(std::span<const std::string_view> names) {
  std::string list;
  for (std::string_view name : names) {
    if (!name.empty()) list.append(list.empty() ? "" : ", ").append(name);
  }
  return list.empty() ? "none" : list;
}

}  // namespace

FieldReader::FieldReader(const Json& object, JsonContext& context) : object(object), context(context) {
  if (!object.IsObject()) throw object.Expected("an object");
}

void FieldReader::Read(std::string_view key, void* target, void (*read)(const Json&, void*, JsonContext&)) {
  // Recorded before the lookup, so an absent field still counts as known. Only the view is kept:
  // the key's characters must last until `Finish`.
  if (context.strict) knownKeys.push_back(key);
  const Json* member = object.FindIgnoringCase(key);
  if (!member) return;
  try {
    read(*member, target, context);
  } catch (const JsonError& error) {
    throw error.Within(key);
  }
}

void FieldReader::Finish() const {
  if (!context.strict) return;
  for (const JsonMember& member : object.Members()) {
    if (std::ranges::none_of(knownKeys, [&](std::string_view key) { return EqualsIgnoringCase(key, member.key); })) {
      throw JsonError("unknown field \"" + member.key + "\" (known: " + ListNames(knownKeys) + ")");
    }
  }
}

namespace detail {

size_t ReadEnum(const Json& json, std::span<const std::string_view> names) {
  if (auto value = FindEnumValue(names, json.ToText())) return *value;
  throw json.Expected("one of " + ListNames(names));
}

float ReadFloat(const Json& json) {
  double number = json.AsDouble();
  // Checked before the cast, which is undefined for a value beyond float's range, such as 1e39.
  if (std::abs(number) > std::numeric_limits<float>::max()) throw json.Expected("a smaller number");
  return static_cast<float>(number);
}

std::string ReadText(const Json& json) {
  // Refused here because `ToText` would return their JSON text. Null passes and gives an empty
  // string.
  if (json.IsArray() || json.IsObject()) throw json.Expected("a text");
  return json.ToText();
}

}  // namespace detail
}  // namespace platform
