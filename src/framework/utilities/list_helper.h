/*
 * Shuffles a vector in place and picks a random element, both with indices drawn from the caller's
 * IRandom.
 */
#pragma once

#include <stdexcept>
#include <vector>

#include "framework/prelude.h"
#include "platform/device/random.h"

namespace framework {

/// Uniform chance over lists.
struct ListHelper {
  template <class T>
  static void Shuffle(std::vector<T>& list, IRandom& random) {
    // For 3 elements, slot 2 swaps with one of 0 to 2, then slot 1 with 0 or 1.
    for (auto left = static_cast<int>(list.size()); left > 1; --left) {
      std::swap(list[random.Range(0, left)], list[left - 1]);
    }
  }

  /// Throws for an empty list.
  template <class T>
  static const T& Random(const std::vector<T>& list, IRandom& random) {
    if (list.empty()) throw std::out_of_range("Cannot choose from an empty list");
    return list[random.Range(0, static_cast<int>(list.size()))];
  }
};

}  // namespace framework
