/*
 * Stores a JSON value in a variant and converts it when it is read. An accessor tries the
 * alternatives it can take and otherwise throws the error built by `Expected`, to which callers
 * add the path with `Within` as it travels outwards. Mutable lookups reuse the const ones.
 * References into an array or object point into a vector, so adding or removing entries can
 * invalidate them.
 */
#include "platform/json/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace platform {
namespace {

using ItemList = std::vector<Json>;
using MemberList = std::vector<JsonMember>;

// The whole text must be the number: "12a", " 12", "+12" and an empty text give nothing, as does a
// value out of range.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// A plain cast would turn 0.1f into 0.10000000149011612. Printing the shortest digits that
// identify the float, "0.1", and parsing those as a double gives 0.1.
double WidenAsWritten(float number) {
  char digits[32];
  const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  return ParseNumber<double>({digits, end}).value_or(number);
}

// `limit` is exclusive because 2^63 and 2^64 are exact as doubles, while the largest integers
// below them are not. NaN fails the comparisons, and infinity fails the limit.
bool IsWholeWithin(double number, double lowest, double limit) {
  return number >= lowest && number < limit && std::trunc(number) == number;
}

// "data" and "bets" give "data.bets", "data" and "[2]" give "data[2]", and an empty tail adds
// nothing.
std::string JoinPath(std::string head, const std::string& tail) {
  if (!tail.empty() && tail.front() != '[') head += '.';
  return head + tail;
}

}  // namespace

// The reason and path are also kept apart from the message, so that `Within` can extend the path
// and compose the message anew.
JsonError::JsonError(const std::string& reason, const std::string& path)
    : std::runtime_error(path.empty() ? reason : path + ": " + reason), reason(reason), path(path) {}

// The path grows at its front: an error in the third item of "bets" within "data" goes from "[2]"
// to "bets[2]" to "data.bets[2]".
JsonError JsonError::Within(std::string_view key) const {
  return JsonError(reason, JoinPath(std::string(key), path));
}

JsonError JsonError::Within(size_t index) const {
  return JsonError(reason, JoinPath("[" + std::to_string(index) + "]", path));
}

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(int number) : Json(int64_t{number}) {}
Json::Json(unsigned number) : Json(uint64_t{number}) {}
Json::Json(int64_t number) : value(number) {
  // Moves 5 to the unsigned alternative, leaving the signed one for negatives. `AsBool`,
  // `AsUInt64` and `operator==` rely on this.
  if (number >= 0) value = static_cast<uint64_t>(number);
}
Json::Json(uint64_t number) : value(number) {}
Json::Json(float number) : value(WidenAsWritten(number)) {}
Json::Json(double number) : value(number) {}
// `text` must not be null, since a `std::string` is built from it directly.
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// `other` is taken by value, so it owns its content before the old value is destroyed. That allows
// `json = json["data"]`, where the source lives inside the target.
Json& Json::operator=(Json other) noexcept {
  value = std::move(other.value);
  return *this;
}

void Json::SetFlag(bool flag) {
  value = flag;
}

Json Json::Array() {
  return Array({});
}

Json Json::Array(std::initializer_list<Json> items) {
  Json array;
  array.value = ItemList(items);
  return array;
}

Json Json::Object() {
  return Object({});
}

// Members are stored as given; unlike `Set`, this does not look for a repeated key.
Json Json::Object(std::initializer_list<JsonMember> members) {
  Json object;
  object.value = MemberList(members);
  return object;
}

bool Json::IsNull() const {
  return std::holds_alternative<std::monostate>(value);
}

bool Json::IsBool() const {
  return std::holds_alternative<bool>(value);
}

bool Json::IsNumber() const {
  return std::holds_alternative<uint64_t>(value) || std::holds_alternative<int64_t>(value) ||
         std::holds_alternative<double>(value);
}

bool Json::IsString() const {
  return std::holds_alternative<std::string>(value);
}

bool Json::IsArray() const {
  return std::holds_alternative<ItemList>(value);
}

bool Json::IsObject() const {
  return std::holds_alternative<MemberList>(value);
}

bool Json::AsBool() const {
  if (auto* flag = std::get_if<bool>(&value)) return *flag;
  // Only the unsigned alternative is tested, so 1 is taken but 1.0 is not.
  if (auto* number = std::get_if<uint64_t>(&value); number && *number <= 1) return *number == 1;
  if (auto* text = std::get_if<std::string>(&value)) {
    if (EqualsIgnoringCase(*text, "true")) return true;
    if (EqualsIgnoringCase(*text, "false")) return false;
  }
  throw Expected("true or false");
}

int64_t Json::AsInt64() const {
  if (auto* number = std::get_if<int64_t>(&value)) return *number;
  // An integer above 2^63 - 1 matches no later case either and ends in the error.
  if (auto* number = std::get_if<uint64_t>(&value); number && std::in_range<int64_t>(*number)) return *number;
  // -2^63 is left out: the integers just below it are rounded to it when they are parsed.
  if (auto* number = std::get_if<double>(&value); number && IsWholeWithin(std::abs(*number), 0, 0x1p63)) {
    return static_cast<int64_t>(*number);
  }
  // Text must be a plain integer: "12" is taken but "12.0" is not, although the number 12.0 is.
  if (auto number = IsString() ? ParseNumber<int64_t>(AsString()) : std::nullopt) return *number;
  throw Expected("a whole number");
}

uint64_t Json::AsUInt64() const {
  // The signed alternative needs no case: it holds negatives, which belong in the error below.
  if (auto* number = std::get_if<uint64_t>(&value)) return *number;
  if (auto* number = std::get_if<double>(&value); number && IsWholeWithin(*number, 0, 0x1p64)) {
    return static_cast<uint64_t>(*number);
  }
  if (auto number = IsString() ? ParseNumber<uint64_t>(AsString()) : std::nullopt) return *number;
  throw Expected("a whole number that is not negative");
}

double Json::AsDouble() const {
  if (auto* number = std::get_if<double>(&value)) return *number;
  // Integers beyond 2^53 may be rounded here.
  if (auto* number = std::get_if<uint64_t>(&value)) return static_cast<double>(*number);
  if (auto* number = std::get_if<int64_t>(&value)) return static_cast<double>(*number);
  auto number = IsString() ? ParseNumber<double>(AsString()) : std::nullopt;
  // `from_chars` also accepts "inf" and "nan", which are refused here.
  if (number && std::isfinite(*number)) return *number;
  throw Expected("a number");
}

const std::string& Json::AsString() const {
  if (auto* text = std::get_if<std::string>(&value)) return *text;
  throw Expected("a text");
}

std::string Json::ToText() const {
  if (IsString()) return AsString();
  if (IsBool()) return AsBool() ? "True" : "False";
  return IsNull() ? std::string() : Dump();
}

const std::vector<Json>& Json::Items() const {
  if (auto* items = std::get_if<ItemList>(&value)) return *items;
  throw Expected("an array");
}

const std::vector<JsonMember>& Json::Members() const {
  if (auto* members = std::get_if<MemberList>(&value)) return *members;
  throw Expected("an object");
}

size_t Json::Size() const {
  if (IsArray()) return Items().size();
  return IsObject() ? Members().size() : 0;
}

const Json* Json::Find(std::string_view key) const {
  // Returning null rather than throwing lets `Set` search a null value before making it an object.
  if (!IsObject()) return nullptr;
  for (const JsonMember& member : Members()) {
    if (member.key == key) return &member.value;
  }
  return nullptr;
}

Json* Json::Find(std::string_view key) {
  // The cast is allowed because this overload is reached only through a `Json` that is not const.
  return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json* Json::FindIgnoringCase(std::string_view key) const {
  if (!IsObject()) return nullptr;
  const Json* similar = nullptr;
  for (const JsonMember& member : Members()) {
    if (member.key.size() != key.size()) continue;
    if (member.key == key) return &member.value;
    // The search goes on after a similar key, because an exact one may follow and wins. Without
    // one, the last similar key is used: "id" in {"ID":1,"Id":2} finds 2.
    if (EqualsIgnoringCase(member.key, key)) similar = &member.value;
  }
  return similar;
}

const Json& Json::operator[](std::string_view key) const {
  if (const Json* member = Find(key)) return *member;
  if (!IsObject()) throw Expected("an object with \"" + std::string(key) + "\"");
  throw JsonError("the key \"" + std::string(key) + "\" is missing");
}

Json& Json::operator[](std::string_view key) {
  return const_cast<Json&>(std::as_const(*this)[key]);
}

const Json& Json::operator[](size_t index) const {
  // `Items` throws first if this is no array. Index 3 in an array of three asks for "at least 4
  // items".
  if (index >= Items().size()) throw Expected("at least " + std::to_string(index + 1) + " items");
  return Items()[index];
}

Json& Json::operator[](size_t index) {
  return const_cast<Json&>(std::as_const(*this)[index]);
}

Json& Json::Set(std::string_view key, Json member) {
  // Replacing keeps the member's place in the order. `member` is the function's own copy, so it
  // may come from this same object.
  if (Json* existing = Find(key)) return *existing = std::move(member);
  if (IsNull()) value = MemberList();
  if (!IsObject()) throw Expected("an object");
  return std::get<MemberList>(value).emplace_back(JsonMember{std::string(key), std::move(member)}).value;
}

Json& Json::Push(Json item) {
  if (IsNull()) value = ItemList();
  if (!IsArray()) throw Expected("an array");
  return std::get<ItemList>(value).emplace_back(std::move(item));
}

void Json::Remove(std::string_view key) {
  if (auto* members = std::get_if<MemberList>(&value)) {
    std::erase_if(*members, [&](const JsonMember& member) { return member.key == key; });
  }
}

bool Json::operator==(const Json& other) const {
  // Different alternatives are equal only as numbers, so 1 equals 1.0 but not "1".
  if (value.index() != other.value.index()) return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
  if (IsArray()) return Items() == other.Items();
  if (IsObject()) {
    // With no key repeated, equal sizes and a counterpart for each member mean that both objects
    // have the same keys.
    return Size() == other.Size() && std::ranges::all_of(Members(), [&](const JsonMember& member) {
             const Json* counterpart = other.Find(member.key);
             return counterpart && *counterpart == member.value;
           });
  }
  // Both sides hold the same alternative here, so a text and a number with the same characters are
  // not confused.
  return ToText() == other.ToText();
}

JsonError Json::Expected(std::string_view what) const {
  // Texts are not quoted: errors are logged, and a reply may hold a token.
  std::string found = IsObject()   ? "an object"
                      : IsArray()  ? "an array of " + std::to_string(Size())
                      : IsString() ? "a text"
                                   : Dump();
  return JsonError("expected " + std::string(what) + ", found " + found);
}

// Only A to Z are folded, whatever the locale, and other bytes must match exactly. Texts of
// different length are unequal.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace platform
