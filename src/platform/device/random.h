#pragma once

#include <cstdint>
#include <string>

#include "platform/async/object.h"

namespace platform {

/// Chance for the looks of things: outcomes come from the backend. Not for secrets.
class IRandom : public virtual Object {
 public:
  virtual uint64_t NextBits() = 0;

  int Range(int min, int maxExclusive);  // `min` when the range is empty.
  float Range(float min, float max);
  std::string NextUuid();  // Lower case, 8-4-4-4-12.
};

/// One seed gives one sequence, on every machine.
class SeededRandom : public IRandom {
 public:
  explicit SeededRandom(uint64_t seed) : state(seed) {}
  uint64_t NextBits() override;

 private:
  uint64_t state;
};

}  // namespace platform
