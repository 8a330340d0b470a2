#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// Text that is not JSON, or JSON of the wrong shape. The message names the place: "data.bets[2]: expected a number".
class JsonError : public std::runtime_error {
 public:
  explicit JsonError(const std::string& reason, const std::string& path = {});

  /// The same error, seen from the object or array that holds the faulty value.
  JsonError Within(std::string_view key) const;
  JsonError Within(size_t index) const;

 private:
  std::string reason;
  std::string path;
};

struct JsonMember;

/// A JSON value. Objects keep their key order and 64-bit integers stay exact. Every accessor throws `JsonError` when
/// the value is of another kind, so a converter can be written with no checks of its own.
class Json {
 public:
  static constexpr size_t kMaxDepth = 128;

  Json();
  Json(std::nullptr_t);
  Json(std::same_as<bool> auto flag) : Json() { SetFlag(flag); }
  Json(int number);
  Json(unsigned number);
  Json(int64_t number);
  Json(uint64_t number);
  /// Keeps the shortest decimal form: 0.99f is written "0.99".
  Json(float number);
  Json(double number);
  Json(const char* text);
  Json(std::string_view text);
  Json(std::string text);
  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  static Json Array();
  static Json Array(std::initializer_list<Json> items);
  static Json Object();
  /// `Json::Object({{"bet", 500}, {"isAutoSpin", false}})`
  static Json Object(std::initializer_list<JsonMember> members);

  /// Throws on malformed text and on nesting deeper than `kMaxDepth`. A repeated key keeps its first place and takes
  /// its last value.
  static Json Parse(std::string_view text);
  /// One line without spaces. Equal values give equal text.
  std::string Dump() const;

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  /// Also takes 0 and 1, and the texts "true" and "false".
  bool AsBool() const;
  /// Numbers may come as text ("12"). An integer may have a zero fraction (12.0), and must fit its type.
  int64_t AsInt64() const;
  uint64_t AsUInt64() const;
  double AsDouble() const;
  const std::string& AsString() const;
  /// The text form of any value: a string's characters, a number's digits, "True" or "False", nothing for null, and
  /// the JSON text of an array or object.
  std::string ToText() const;

  const std::vector<Json>& Items() const;
  const std::vector<JsonMember>& Members() const;
  /// The number of items or members; 0 for any other value.
  size_t Size() const;

  /// The member of that exact name; null if there is none, or if this is no object.
  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  /// As `Find`, but falls back on a key that differs only in letter case.
  const Json* FindIgnoringCase(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }

  /// Throw if the member or item is missing. They never insert: see `Set` and `Push`.
  const Json& operator[](std::string_view key) const;
  Json& operator[](std::string_view key);
  const Json& operator[](size_t index) const;
  Json& operator[](size_t index);

  /// Replaces or appends a member and returns the stored value. A null becomes an object first.
  Json& Set(std::string_view key, Json member);
  /// Appends an item and returns the stored value. A null becomes an array first.
  Json& Push(Json item);
  void Remove(std::string_view key);

  /// Numbers compare by value, and the order of an object's keys does not matter.
  bool operator==(const Json& other) const;

  /// The error to throw when this value is not what a reader wants: "expected <what>, found <this>".
  JsonError Expected(std::string_view what) const;

 private:
  friend class JsonBuilder;

  void SetFlag(bool flag);
  void DumpTo(std::string& text) const;

  // Integers are held unsigned unless they are negative, so that each has one form.
  std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string, std::vector<Json>, std::vector<JsonMember>>
      value;
};

struct JsonMember {
  std::string key;
  Json value;
};

/// Compares ASCII letters without regard to case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace platform
