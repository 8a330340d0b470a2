/*
 * Collects the daily coins in three steps: the service talks to the backend and the session
 * storage, the manager joins the reply with the next availability, and the view manager brings the
 * result to the top panel.
 */
#include "bonuses/timed/daily_coins.h"

namespace bonuses {

Task<DailyCoinsActionDataDto> DailyCoinsService::TryToCollect() {
  const auto result = co_await actions->Post<DailyCoinsActionDataDto>(COLLECT_COINS_DAILY_ENDPOINT);
  // A request without a result becomes a default record, so the manager has one check to make, on
  // success.
  co_return result.value_or(DailyCoinsActionDataDto{});
}

Task<CurrentDailyCoinsState> DailyCoinsService::GetCurrentDailyCoinsState() {
  co_await NextFrame();
  // Read after the frame has passed, so that it includes what was stored in the meantime.
  const DailyCoinsDto daily = storage->DataOrEmpty()->freeCoins.daily;
  co_return {.isActive = daily.isAvailable, .availableAt = daily.availableAt};
}

Task<DailyCoinsResultData> DailyCoinsManager::TryToCollect() {
  const DailyCoinsActionDataDto reply = co_await service->TryToCollect();
  if (!reply.success) co_return {};
  const CurrentDailyCoinsState state = co_await service->GetCurrentDailyCoinsState();
  co_return {.success = true,
             .reward = Make<CoinsReward>(reply.coins),
             .isAvailable = state.isActive,
             .availableAt = state.availableAt};
}

Task<bool> DailyCoinsViewManager::TryToCollect() {
  const ScopeExit holdBalance = topPanelViewManager->HoldBalance();  // the reply is stored before its coins count in
  const DailyCoinsResultData result = co_await manager->TryToCollect();
  if (result.success) {
    // Started before the return ends holdBalance, so the count is already under way when the hold
    // is lifted.
    topPanelViewManager->AddCoinsAmount(result.reward->Amount()).Detach();
    topPanelViewManager->SetDailyCoinsAnimator(result.isAvailable, result.availableAt);
  }
  co_return result.success;
}

}  // namespace bonuses
