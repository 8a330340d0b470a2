/*
 * Merges the backend's balance entries into typed prizes, and formats, sums and writes prizes.
 * Entries with codes other than the two puzzle ones and "coins" are summed but yield no prize.
 */
#include "core/rewards/rewards.h"

#include <map>

#include "framework/numbers/number_formatter.h"

namespace core {

std::string BaseReward::AmountText() const {
  return numberFormatter ? numberFormatter->Format(amount) : std::string();
}

Json BaseReward::WriteJson() const {
  return Json::Object({{"Amount", amount}});
}

Json PuzzleReward::WriteJson() const {
  Json json = BaseReward::WriteJson();
  json.Set("NewPuzzlesAmount", newPuzzlesAmount);
  return json;
}

uint64_t SumCoins(const Rewards& rewards) {
  uint64_t sum = 0;
  for (const auto& reward : rewards) {
    if (dynamic_cast<const CoinsReward*>(reward.get())) sum += reward->Amount();
  }
  return sum;
}

Rewards RewardsConverter::ReadJson(const Json& json) {
  std::map<std::string, uint64_t> sums;
  for (const Json& entry : json.Items()) {
    const Json* code = entry.Has("balanceCode") ? entry.Find("balanceCode") : entry.Find("type");
    // Repeated codes add up: "coins" 100 and "coins" 50 become one prize of 150.
    sums[code ? code->ToText() : std::string()] += entry["amount"].AsUInt64();
  }

  Rewards rewards;
  if (sums.contains(kAnyPuzzleCode) || sums.contains(kNewPuzzleCode)) {
    // Indexing adds a missing code as 0, so "puzzleNew" 2 alone gives `Amount` 0 and
    // `NewPuzzlesAmount` 2.
    rewards.push_back(Make<PuzzleReward>(sums[kAnyPuzzleCode], sums[kNewPuzzleCode]));
  }
  if (sums.contains("coins")) rewards.push_back(Make<CoinsReward>(sums["coins"]));
  return rewards;
}

}  // namespace core
