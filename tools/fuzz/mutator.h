#pragma once

#include <random>
#include <string>
#include <vector>

#include "platform/json/json.h"
#include "tools/fuzz/target.h"

namespace fuzz {

/// Changes JSON value by value, since few changes of its bytes get past the parser to the readers behind it. Whatever
/// is no JSON, and now and then what is, goes to libFuzzer's own mutations.
class Mutator {
 public:
  explicit Mutator(unsigned seed) : random(seed) {}

  std::string Mutate(const std::string& bytes);
  /// Grafts a part of the donor.
  std::string Cross(const std::string& bytes, const std::string& donor);

 private:
  size_t Below(size_t count) { return random() % count; }
  Json& AnyValueIn(Json& root);
  void Change(Json& value, Json& root);
  void ChangeArray(Json& array);
  void ChangeObject(Json& object);

  std::mt19937 random;
};

}  // namespace fuzz
