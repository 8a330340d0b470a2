/*
 * Reads and changes the balances in the player's JSON state, keeping each change within the range
 * of uint64_t.
 */
#include "backend/frame/player.h"

#include <algorithm>
#include <limits>

#include "backend/frame/refusal.h"

namespace backend {
namespace {

const char* KeyOf(Balance balance) {
  // In the order of the `Balance` enumerators, which serve as indexes.
  constexpr const char* kKeys[] = {"coins", "wheels", "premiumWheels"};
  return kKeys[static_cast<int>(balance)];
}

}  // namespace

uint64_t Player::Amount(Balance balance) const {
  return state.at(KeyOf(balance));
}

void Player::Credit(Balance balance, uint64_t amount) {
  const uint64_t held = Amount(balance);
  // Adds at most the room that is left: 10 below the maximum, a credit of 25 adds 10.
  state[KeyOf(balance)] = held + std::min(amount, std::numeric_limits<uint64_t>::max() - held);
}

void Player::Debit(Balance balance, uint64_t amount) {
  const uint64_t held = Amount(balance);
  if (held < amount) throw Refusal(kConflict, std::string("Not enough ") + KeyOf(balance));
  state[KeyOf(balance)] = held - amount;
}

}  // namespace backend
