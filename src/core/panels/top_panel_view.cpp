/*
 * Shows the panel's values and animates the changes to them. The coin balance has the strictest
 * rules: coinsAmount holds the last settled amount, and a count commits its total only when its
 * tween completes, so adding, removing and setting coins complete a running tween before they
 * touch it. Holds and the running count together decide whether the panel is calm, and Settle
 * checks this whenever either may have ended. Init has to come first, because it supplies the
 * formatter that the coin text needs.
 */
#include "core/panels/top_panel_view.h"

#include <algorithm>
#include <limits>

#include "framework/time/time_helper.h"

namespace core {

void TopPanelView::OnCreated() {
  for (const ButtonWithType& entry : buttons) {
    // The type is captured by value, since entry is a reference that ends with the loop.
    entry.button->onClick.Subscribe(this, [this, type = entry.buttonType] { OnButtonClickEvent(type); });
  }
}

void TopPanelView::Init(const std::string& level, float levelProgress, uint64_t coins, float piggyBankProgress,
                        Ref<INumberFormatter> formatter, bool hasBackToLobby) {
  numberFormatter = std::move(formatter);
  levelText->SetText(level);
  leveProgressBarImage->SetFillAmount(levelProgress);
  UpdateCoinsText(coins);
  coinsAmount = coins;
  piggyBankProgressBar->SetFillAmount(piggyBankProgress);
  backButton->SetActive(hasBackToLobby);
  accountButton->SetActive(!hasBackToLobby);
}

void TopPanelView::UpdateLevelProgress(const std::string& level, float progress, bool isNewLevel) {
  // A level-up that is still running would otherwise write its older text over this one.
  levelProgressbarTween.Complete();
  ui::Image& bar = *leveProgressBarImage;
  if (!isNewLevel) {
    levelText->SetText(level);
    levelProgressbarTween = anim::FillTo(bar, Clamp01(progress), INCREASE_PROGRESS_TWEEN_DURATION);
    return;
  }
  // A level-up splits the 0.5 s in two: the bar fills to 1 in 0.25 s, drops to 0 as the new level
  // text appears, then fills to the new progress, say 0.3, in the other 0.25 s.
  levelProgressbarTween = anim::Sequence(*this)
                              .Append(anim::FillTo(bar, 1, INCREASE_PROGRESS_TWEEN_DURATION / 2))
                              .AppendCallback([this, level] {
                                leveProgressBarImage->SetFillAmount(0);
                                levelText->SetText(level);
                              })
                              .Append(anim::FillTo(bar, Clamp01(progress), INCREASE_PROGRESS_TWEEN_DURATION / 2));
}

Task<> TopPanelView::AddCoinsAmount(uint64_t coinsToAdd) {
  coinsTween.Complete();
  // Completing the old count has committed its total: at 100 and counting to 150, adding 30 gives
  // 180. The std::min stops the sum at the largest uint64_t instead of letting it wrap.
  const uint64_t total = coinsAmount + std::min(coinsToAdd, std::numeric_limits<uint64_t>::max() - coinsAmount);
  return CountTo(total, INCREASE_AMOUNT_TWEEN_DURATION);
}

Task<> TopPanelView::CountTo(uint64_t total, Seconds duration) {
  const anim::Tween count = anim::TweenValue(*this, coinsAmount, total, duration,
                                             [this](uint64_t animationAmount) { UpdateCoinsText(animationAmount); });
  // Kept in coinsTween so that other methods can cut it short; the wait below watches its own
  // handle, which a later count does not replace.
  coinsTween = count.OnComplete(this, [this, total] { coinsAmount = total; });
  // Looked at once a frame: a caller that resumed inside the `Complete` of the next count would find it half begun.
  co_await WaitWhile([count] { return count.IsActive(); });
  Settle();  // a count that was cut short has made way for another
}

void TopPanelView::RemoveCoinsAmount(uint64_t coinsToRemove) {
  coinsTween.Complete();
  // Taking 80 from 50 gives 0, where a plain unsigned difference would wrap round.
  SetCoinsAmount(coinsAmount - std::min(coinsToRemove, coinsAmount));
}

void TopPanelView::SetCoinsAmount(uint64_t coins) {
  // A count left running would later put its own total over this amount.
  coinsTween.Complete();
  coinsAmount = coins;
  UpdateCoinsText(coinsAmount);
  Settle();
}

void TopPanelView::Hold() {
  ++holds;
}

void TopPanelView::Release() {
  // A Release without a Hold leaves 0, since a negative number would fail the test in IsCalm.
  if (holds > 0) --holds;
  Settle();
}

bool TopPanelView::IsCalm() const {
  return holds == 0 && !coinsTween.IsActive();
}

void TopPanelView::MeetBalance(uint64_t coins) {
  // Equal amounts start no count, so a listener that answers OnCalm with an unchanged balance does
  // not set off endless counts.
  if (IsCalm() && coins != coinsAmount) CountTo(coins, MEET_BALANCE_TWEEN_DURATION).Detach();
}

void TopPanelView::Settle() {
  if (!IsDestroyed() && IsCalm()) OnCalm();
}

void TopPanelView::UpdateCoinsText(uint64_t coins) {
  coinsText->SetText(numberFormatter->Format(coins));
}

void TopPanelView::SetDailyCoinsAnimator(bool isActive, uint64_t availableAt) {
  ShowDailyCoins(isActive);
  // Cancels the wait of the previous call and leaves a fresh source, whose token the new wait
  // takes.
  std::exchange(countingDailyCoins, {}).Cancel();
  DailyCoinsCounting(availableAt, countingDailyCoins.Token()).Detach();
}

Task<> TopPanelView::DailyCoinsCounting(uint64_t availableAt, CancellationToken token) {
  co_await Delay(TimeHelper::TimeUntil(*clock, availableAt), token);
  ShowDailyCoins(true);
}

void TopPanelView::ShowDailyCoins(bool isActive) {
  if (dailyCoinsAnimator) dailyCoinsAnimator->SetBool("IsActive", isActive);
}

void TopPanelView::UpdatePiggyBankProgress(float progress) {
  piggyProgressbarTween = anim::FillTo(*piggyBankProgressBar, Clamp01(progress), INCREASE_PROGRESS_TWEEN_DURATION)
                              .OnComplete(this, &TopPanelView::CheckOnPiggyBankComplete);
}

void TopPanelView::CheckOnPiggyBankComplete() {
  // The clamp in UpdatePiggyBankProgress makes this exact test work: a progress of 1.2 ends at 1
  // and raises the event, while 0.9 does not.
  if (piggyBankProgressBar->GetFillAmount() == 1) onPiggyBankCompleteEvent();
}

void TopPanelView::SetExternalUI(const std::vector<Handle<Node>>& objects) {
  for (const Handle<Node>& object : objects) {
    if (object) object->SetParent(externalUIParent);
  }
}

}  // namespace core
