/*
 * Collects the hourly bonus: the service posts the request, the manager turns the amounts into
 * rewards, and the view manager shows them in the top panel before it hands them on.
 */
#include "bonuses/timed/hourly_bonus.h"

namespace bonuses {

Task<HourlyBonusActionDataDto> HourlyBonusService::TryToCollect() {
  const auto result = co_await actions->Post<HourlyBonusActionDataDto>(COLLECT_ENDPOINT);
  co_return result.value_or(HourlyBonusActionDataDto{});
}

Task<Rewards> HourlyBonusManager::TryToCollect() {
  const HourlyBonusActionDataDto reply = co_await service->TryToCollect();
  Rewards prizes;
  // Zero amounts make no reward: 500 coins and 0 wheels give one CoinsReward, and a failed request
  // gives an empty list.
  if (reply.coins != 0) prizes.push_back(Make<CoinsReward>(reply.coins));
  if (reply.wheels != 0) prizes.push_back(Make<FreeSpinsReward>(reply.wheels));
  co_return prizes;
}

Task<Rewards> HourlyBonusViewManager::TryToCollect() {
  const ScopeExit holdBalance = topPanelViewManager->HoldBalance();  // the reply is stored before its coins count in
  const Rewards prizes = co_await manager->TryToCollect();
  co_await topPanelViewManager->AddCoinsAmount(prizes);
  co_return prizes;
}

}  // namespace bonuses
