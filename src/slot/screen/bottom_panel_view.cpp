/*
 * Counts the win up on the bottom strip and joins the strip's parts to the panel's interface. What
 * the player does reaches a part first and is raised again as an event of the panel, while setters
 * go straight down to the part concerned.
 */
#include "slot/screen/bottom_panel_view.h"

namespace slot {
namespace {

constexpr Seconds kCountTime = 1s;

}  // namespace

void SlotBottomPanelWinAmountView::SetAmount(uint64_t oldValue, uint64_t newValue) {
  // The old count stops first, even when the new amount is 0, or its next step would write over
  // what is set here.
  count.Kill();
  panel->SetActive(newValue != 0);
  if (newValue == 0) return;
  const auto show = [this](uint64_t amount) { currentWinAmount->SetText(formatter->Format(amount)); };
  // Puts the start value in at once, so the panel does not show the previous win's text until the
  // tween's first step.
  show(oldValue);
  count = anim::TweenValue(*this, oldValue, newValue, kCountTime, show);
}

void BottomPanelView::OnCreated() {
  betPanelView->BetChanged.Subscribe(this, [this](uint64_t bet) { BetChanged(bet); });
  spinButtonView->SpinButtonPressed.Subscribe(this, [this](bool isAutoSpins) { SpinButtonPressed(isAutoSpins); });
  hourlyButtonView->OnCollect.Subscribe(this, [this] { CollectHourlyBonus(); });
  missionsButtonView->OnClaimClick.Subscribe(this, [this] { CollectMissionsBonus(); });
}

void BottomPanelView::SetViewEntity(const BottomPanelViewEntity& entity) {
  betPanelView->SetBetInfo(entity.AvailableBets, entity.CurrentBet);
  spinButtonView->DisableInput(entity.IsFreeSpins);
}

void BottomPanelView::SetIsAutoSpins(bool isAutoSpins) {
  spinButtonView->SetIsAutoSpins(isAutoSpins);
  // Locks the bet with the same flag, so turning auto spins off also lifts a lock that
  // SetBetPanelState had set.
  betPanelView->DisableInput(isAutoSpins);
}

void BottomPanelView::SetHourlyView(bool isAvailable, uint64_t availableAt, const std::string& type,
                                    const std::string& amountText) {
  hourlyButtonView->SetData(isAvailable, availableAt, type, amountText);
}

void BottomPanelView::SetMissionView(bool isAvailable, uint64_t availableAt, float percent,
                                     const std::string& description) {
  missionsButtonView->SetData(isAvailable, availableAt, percent, description);
}

}  // namespace slot
