#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace backend {

/// Seeded chance that is the same with every standard library.
class Random {
 public:
  explicit Random(uint64_t seed) : engine(seed) {}

  uint64_t Next() { return engine(); }
  /// From 0 to `count` - 1.
  size_t Below(size_t count) { return Next() % count; }
  bool Chance(int percent) { return static_cast<int>(Below(100)) < percent; }
  /// An element of a list that is not empty.
  const auto& Pick(const auto& list) { return list[Below(std::size(list))]; }

 private:
  std::mt19937_64 engine;
};

}  // namespace backend
