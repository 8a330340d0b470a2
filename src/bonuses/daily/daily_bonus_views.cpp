/*
 * Puts a round of gifts on the screen and reports the tap that collects today's. The popup hands
 * each day to the item at the same index, and the item picks its panels and texts from the day's
 * state and reward types.
 */
#include "bonuses/daily/daily_bonus_views.h"

#include <algorithm>

namespace bonuses {

void DayItemView::SetData(const DayViewEntity& day) {
  checkmark->SetActive(day.isCollected);
  defaultPanel->SetActive(!day.isToday);
  todayPanel->SetActive(day.isToday);
  for (const Ref<IReward>& reward : day.rewards) SetReward(*reward);

  const bool hasFreeSpins = FindReward<FreeSpinsReward>(day.rewards) != nullptr;
  const bool hasCoins = FindReward<CoinsReward>(day.rewards) != nullptr;
  for (const Handle<Node>& panel : FreeSpinsPanels) panel->SetActive(hasFreeSpins);
  for (const Handle<Node>& panel : CoinsPanels) panel->SetActive(hasCoins);
  if (plusMark) plusMark->SetActive(hasFreeSpins && hasCoins);
}

// The reward's type chooses the text. Other types are ignored, and of two rewards of one type the
// later text stays.
void DayItemView::SetReward(const IReward& reward) {
  if (dynamic_cast<const CoinsReward*>(&reward)) {
    coinsAmountText->SetText(reward.AmountText());
  } else if (dynamic_cast<const FreeSpinsReward*>(&reward) && freeSpinsAmountText) {
    freeSpinsAmountText->SetText(reward.AmountText());
  }
}

void DailyBonusPopupView::OnCreated() {
  backButton->onClick.Subscribe(this, &DailyBonusPopupView::Hide);
  collectButton->onClick.Subscribe(this, &DailyBonusPopupView::CollectButtonClickHandler);
}

void DailyBonusPopupView::SetData(const DailyBonusViewEntity& round) {
  collectButton->SetInteractable(round.isAvailable);
  // The shorter list sets the limit: with 7 days and 5 items, days 0 to 4 are shown; with 5 days
  // and 7 items, the last two items are left as they were.
  const size_t shownDays = std::min(round.days.size(), roundItems.size());
  for (size_t day = 0; day < shownDays; ++day) roundItems[day]->SetData(round.days[day]);
}

void DailyBonusPopupView::CollectButtonClickHandler() {
  OnCollectButtonClick();
  collectButton->SetInteractable(false);
}

}  // namespace bonuses
