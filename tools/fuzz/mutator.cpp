/*
 * Turns one input into another by parsing it as JSON, altering the tree in place and writing it
 * out again. A value is picked by listing pointers to all the tree's values and drawing one, so
 * deep values are as likely as the root. Text that does not parse is changed as plain bytes, and
 * so are the strings and keys within a tree.
 */
#include "tools/fuzz/mutator.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t capacity);

namespace fuzz {
namespace {

constexpr char kAwkwardValues[] = R"([null, true, false, "", " ", "0", "-1", "nan", "inf", "1e39", "..", "/", "{0}",
  [], {}, [[]], [null], [{}], [0, 0], [3e38, -3e38], 0, 1, -1, 2, 3, 5, 0.5, -0.5, 1e-9, 1e-38, 255, 65536, 1e9, 3e38,
  -3e38, 1e308, 2147483647, -2147483648, 4294967295, 9223372036854775807, -9223372036854775808,
  18446744073709551615])";

std::optional<Json> TryParse(const std::string& text) {
  try {
    return Json::Parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

std::string MutateBytes(std::string bytes) {
  // One call can add at most 32 bytes: a text of 10 gets a buffer of 42, and the second resize
  // cuts it to the length that libFuzzer returns.
  const size_t size = bytes.size();
  bytes.resize(size + 32);
  bytes.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(bytes.data()), size, bytes.size()));
  return bytes;
}

// Lists a parent before its children: [1, {"a": 2}] gives four values, the array, 1, the object
// and 2.
void ListValues(Json& value, std::vector<Json*>& values) {
  values.push_back(&value);
  for (size_t index = 0; index < value.Size(); ++index) {
    ListValues(value.IsArray() ? value[index] : value[value.Members()[index].key], values);
  }
}

}  // namespace

std::string Mutator::Mutate(const std::string& bytes) {
  std::optional<Json> root = Below(8) == 0 ? std::nullopt : TryParse(bytes);
  if (!root) return MutateBytes(bytes);
  Change(AnyValueIn(*root), *root);
  return root->Dump();
}

std::string Mutator::Cross(const std::string& bytes, const std::string& donor) {
  std::optional<Json> root = TryParse(bytes);
  std::optional<Json> donorRoot = TryParse(donor);
  // Joins a start of one text to an end of the other. The added one lets either part be empty or
  // whole.
  if (!root || !donorRoot) return bytes.substr(0, Below(bytes.size() + 1)) + donor.substr(Below(donor.size() + 1));

  Json& place = AnyValueIn(*root);
  const Json& graft = AnyValueIn(*donorRoot);
  if (place.IsObject() && graft.IsObject()) {
    for (const auto& [key, value] : graft.Members()) place.Set(key, value);
  } else {
    place = graft;
  }
  return root->Dump();
}

Json& Mutator::AnyValueIn(Json& root) {
  std::vector<Json*> values;
  ListValues(root, values);
  return *values[Below(values.size())];
}

// Three times in four a string or a filled container is altered within its kind. Numbers,
// booleans, null and empty containers are replaced whatever the draw.
void Mutator::Change(Json& value, Json& root) {
  static const Json kAwkward = Json::Parse(kAwkwardValues);
  const bool keepsKind = Below(4) != 0;
  if (keepsKind && value.IsString()) {
    value = MutateBytes(value.AsString());
  } else if (keepsKind && value.Size() > 0) {
    value.IsArray() ? ChangeArray(value) : ChangeObject(value);
  } else {
    value = Below(4) == 0 ? AnyValueIn(root) : kAwkward[Below(kAwkward.Size())];
  }
}

void Mutator::ChangeArray(Json& array) {
  // Below divides by its count, so the array must not be empty; Change checks that first, for
  // objects too.
  const size_t chosen = Below(array.Size());
  if (Below(2) == 0) {
    array.Push(array[chosen]);
    return;
  }
  Json rest = Json::Array();
  for (size_t index = 0; index < array.Size(); ++index) {
    if (index != chosen) rest.Push(std::move(array[index]));
  }
  array = std::move(rest);
}

void Mutator::ChangeObject(Json& object) {
  // Key and value are copies, as Set and Remove change the members they come from. The two draws
  // rename the member 3 times in 8, remove it 3 in 8, add a copy under a changed key 1 in 8, and
  // leave the object alone 1 in 8.
  const auto [key, value] = object.Members()[Below(object.Size())];
  if (Below(2) == 0) object.Set(MutateBytes(key), value);
  if (Below(4) != 0) object.Remove(key);
}

}  // namespace fuzz
