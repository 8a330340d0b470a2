/*
 * Turns the stored daily gifts and the collect's reply into what the views show. The service reads
 * the storage and posts the collect; the managers work on what it returns and keep no state of
 * their own between calls.
 */
#include "bonuses/daily/daily_bonus_manager.h"

namespace bonuses {
namespace {

// On the wire, free spins are called "wheel". Gifts of any other type are left out.
Rewards PrizesOf(const std::vector<GiftDto>& gifts) {
  Rewards prizes;
  for (const GiftDto& gift : gifts) {
    if (gift.type == "coin") prizes.push_back(Make<CoinsReward>(gift.amount));
    if (gift.type == "wheel") prizes.push_back(Make<FreeSpinsReward>(gift.amount));
  }
  return prizes;
}

Rewards PrizesOf(const DailyBonusBalanceData& paid) {
  if (paid.coin != 0) return {Make<CoinsReward>(paid.coin)};
  if (paid.freespins != 0) return {Make<FreeSpinsReward>(paid.freespins)};
  return {};
}

}  // namespace

Task<Ref<const DailyGiftsDto>> DailyBonusService::GetDailyBonusDto() {
  // The storage is read after the wait, so data stored during this frame is seen.
  co_await NextFrame();
  const auto user = storage->DataOrEmpty();
  co_return Ref<const DailyGiftsDto>(user, &user->dailyGifts);
}

Task<DailyBonusActionDataDto> DailyBonusService::TryToCollect() {
  const auto result = co_await actions->Post<DailyBonusActionDataDto>(COLLECT_DAILY_BONUS_ENDPOINT);
  co_return result.value_or(DailyBonusActionDataDto{});
}

Task<DailyBonusViewEntity> DailyBonusManager::GetDailyBonusViewEntity() {
  const auto gifts = co_await service->GetDailyBonusDto();
  // `currentDay` counts from 1, and moves on to tomorrow as soon as today's gift is collected.
  const int64_t collectedDays = int64_t{gifts->currentDay} - 1;
  // With `currentDay` 3 and a gift available, days 0 and 1 are collected and today is 2. After the
  // collect `currentDay` is 4, so three days are collected and today is still 2.
  const int64_t today = gifts->isAvailable ? collectedDays : collectedDays - 1;

  DailyBonusViewEntity round{.isAvailable = gifts->isAvailable};
  for (int64_t day = 0; day < std::ssize(gifts->roundGifts); ++day) {
    round.days.push_back(
        {.isToday = day == today, .isCollected = day < collectedDays, .rewards = PrizesOf(gifts->roundGifts[day])});
  }
  co_return round;
}

Task<DailyBonusCollectViewEntity> DailyBonusManager::TryToCollect() {
  const DailyBonusActionDataDto reply = co_await service->TryToCollect();
  DailyBonusCollectViewEntity result{.success = reply.success};
  if (reply.success) result.rewards = PrizesOf(reply.bonus);
  // Reads the round again after a failure too, so the caller gets a round to show either way.
  result.dailyBonusViewEntity = co_await GetDailyBonusViewEntity();
  co_return result;
}

Task<DailyBonusButtonViewData> DailyBonusButtonManager::GetButtonViewData() {
  const auto gifts = co_await service->GetDailyBonusDto();
  co_return {.NotificationsAmount = static_cast<int>(gifts->pendingGifts.size())};
}

}  // namespace bonuses
