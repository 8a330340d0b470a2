/*
 * Works out level-scaled gifts and wraps collects in the answer their clients read. `PayCoins` and
 * `RefuseCoins` build the same record, with 0 coins for a refusal.
 */
#include "backend/features/gifts.h"

namespace backend {
namespace {

Json CoinsRecord(uint64_t balanceBefore, uint64_t coins, const std::string& bonusType) {
  return {{"coins", coins},
          {"balanceBefore", balanceBefore},
          {"balanceAfter", balanceBefore + coins},
          {"balanceSource", "bonus"},
          {"bonusType", bonusType}};
}

}  // namespace

uint64_t ScaleToLevel(const Call& call, uint64_t base) {
  // Multiplies before dividing, so that only the final result is rounded down. At level 3, 10,000
  // becomes 10,000 * 12 / 10 = 12,000.
  return base * (9 + call.player.Level()) / 10;
}

Answer PayCoins(Call& call, uint64_t coins, const std::string& bonusType) {
  // Read before the credit, since the record adds the coins to it.
  const uint64_t before = call.player.Amount(Balance::Coins);
  call.player.Credit(Balance::Coins, coins);
  return Collected(CoinsRecord(before, coins, bonusType));
}

Answer RefuseCoins(Call& call, const std::string& bonusType) {
  return Collected(CoinsRecord(call.player.Amount(Balance::Coins), 0, bonusType), {"This bonus is not due"});
}

Answer Collected(Json actionData, std::vector<std::string> errors) {
  // The errors are copied here and moved only in the return.
  actionData["errors"] = errors;
  actionData["success"] = errors.empty();
  return {std::move(actionData), std::move(errors)};
}

}  // namespace backend
