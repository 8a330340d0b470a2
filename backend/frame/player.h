#pragma once

#include <cstdint>

#include "backend/frame/json.h"

namespace backend {

enum class Balance { Coins, Wheels, PremiumWheels };

/// One player, as one JSON document: the wallet, the level, and a member for each feature under the feature's name.
struct Player {
  uint64_t Amount(Balance balance) const;
  void Credit(Balance balance, uint64_t amount);
  /// Refuses the request when the balance is too low.
  void Debit(Balance balance, uint64_t amount);

  int Level() const { return state.at("level"); }

  int64_t id = 0;
  Json state = {{"coins", 500'000}, {"wheels", 0}, {"premiumWheels", 0}, {"level", 1}, {"xp", 0}};
};

}  // namespace backend
