/*
 * Drives two reward buttons that switch between waiting and collecting. SetData picks the panel
 * from the given state, and the end of a countdown changes the panel without new data. A
 * collecting press switches the button off and freezes its animation before it raises the events,
 * and a later change of panel sets the button again. Both views use SetRunning to freeze or resume
 * their figures.
 */
#include "slot/screen/bonus_button_views.h"

#include <algorithm>

#include "platform/text/format.h"

namespace slot {
namespace {

constexpr int kLowestLiquidLevel = 2;

/// A stopped figure stands on its first frame.
void SetRunning(anim::Skeleton& figure, bool isRunning) {
  const Ref<anim::TrackEntry> entry = figure.GetCurrent(0);
  // Nothing may be playing on track 0, and then there is no entry to change.
  if (!entry) return;
  entry->SetTimeScale(isRunning ? 1 : 0);
  if (!isRunning) entry->SetTrackTime(0);
}

}  // namespace

void SlotHourlyButtonView::OnCreated() {
  button = GetNode().GetComponent<ui::Button>();
  button->onClick.Subscribe(this, &SlotHourlyButtonView::ButtonClick);
  timer->OnCountingEnd.Subscribe(this, &SlotHourlyButtonView::ShowActivePanel);
}

void SlotHourlyButtonView::SetData(bool isAvailable, uint64_t availableAt, const std::string& type,
                                   const std::string& amount) {
  isCoin = type == "coin";
  // Kept for the hint, which is built later, when the button is pressed.
  amountText = amount;
  for (const auto& icon : coinsIcons) icon->SetActive(isCoin);
  for (const auto& icon : freeSpinIcons) icon->SetActive(!isCoin);
  if (isAvailable) {
    ShowActivePanel();
  } else {
    ShowWaitingPanel(availableAt);
  }
}

void SlotHourlyButtonView::ShowWaitingPanel(uint64_t availableAt) {
  SetPanel(false);
  timer->StartCounting(availableAt);
}

void SlotHourlyButtonView::ShowActivePanel() {
  // Reached from SetData and from the timer, so everything a claim switched off must be restored
  // here: SetPanel turns the button on, and the next call restarts the graphics.
  SetPanel(true);
  SetActiveGraphicsState(false);
}

void SlotHourlyButtonView::SetPanel(bool active) {
  isActive = active;
  waitingPanel->SetActive(!active);
  activePanel->SetActive(active);
  button->SetInteractable(active);
}

void SlotHourlyButtonView::SetActiveGraphicsState(bool isStop) {
  for (const auto& graphic : activeGraphics) SetRunning(*graphic, !isStop);
}

void SlotHourlyButtonView::ButtonClick() {
  // The waiting panel turns the button off, so a press on it does not lead here; the ButtonClick
  // operation registered in the header is another way in.
  if (!isActive) {
    hint->ShowHint(Format("You're close to get \n {0} \n {1}", amountText, isCoin ? "coins" : "wheel"));
    return;
  }
  // Off before anybody hears of it: the refresh that follows a collect may come at once.
  button->SetInteractable(false);
  SetActiveGraphicsState(true);
  OnCollect();
  OnClaimEvent();
}

void SlotMissionsButtonView::OnCreated() {
  button = GetNode().GetComponent<ui::Button>();
  button->onClick.Subscribe(this, &SlotMissionsButtonView::ButtonClickHandler);
  // When the lock runs out, the liquid appears at its lowest level until SetData brings real
  // progress.
  timer->OnCountingEnd.Subscribe(this, [this] { ShowLiquidPanel(0); });
}

void SlotMissionsButtonView::SetData(bool isAvailable, uint64_t availableAt, float percent,
                                     const std::string& newDescription) {
  // The lock outranks progress: an unavailable mission stays locked even at 100 percent.
  if (!isAvailable) {
    ShowLockPanel(availableAt);
  } else if (percent >= 1) {
    ShowClaimPanel();
  } else {
    // Negative values and NaN fail the comparison and count as 0, which keeps the later conversion
    // to int well defined.
    ShowLiquidPanel(percent > 0 ? percent : 0);
    SetDescription(newDescription);
  }
}

void SlotMissionsButtonView::ShowHint() {
  if (!description.empty()) hint->ShowHint(Format("NEW MISSION!\n {0}", description));
}

void SlotMissionsButtonView::ShowPanel(PanelType panelToShow) {
  // ButtonClickHandler decides by this value what a press means.
  currentType = panelToShow;
  lockPanel->SetActive(panelToShow == PanelType::Lock);
  giftPanel->SetActive(panelToShow == PanelType::Gift);
  liquidPanel->SetActive(panelToShow == PanelType::Liquid);
  button->SetInteractable(panelToShow != PanelType::Lock);
}

void SlotMissionsButtonView::ShowLockPanel(uint64_t availableAt) {
  ShowPanel(PanelType::Lock);
  timer->StartCounting(availableAt);
}

void SlotMissionsButtonView::ShowClaimPanel() {
  ShowPanel(PanelType::Gift);
  // Undoes the freeze that an earlier claim left on the figure.
  SetRunning(*claimAnimation, true);
}

void SlotMissionsButtonView::ShowLiquidPanel(float percent) {
  ShowPanel(PanelType::Liquid);
  // Progress of 0.57 gives level 5. Progress of 0.05 would give 0 and is raised to 2.
  const int level = std::max(static_cast<int>(percent * 10), kLowestLiquidLevel);
  // An unchanged level leaves the looping animation alone instead of restarting it. The initial -1
  // matches no level, so the first call sets one.
  if (std::exchange(currentPercent, level) == level) return;
  liquidAnimation->SetAnimation(0, Format(LIQUID_ANIMATION_FORMAT, level), true);
}

void SlotMissionsButtonView::SetDescription(const std::string& newDescription) {
  // The new text is stored before ShowHint reads it. Repeated data with the same text does not
  // bring the hint up again.
  if (std::exchange(description, newDescription) != newDescription) ShowHint();
}

void SlotMissionsButtonView::ButtonClickHandler() {
  if (currentType == PanelType::Liquid) ShowHint();
  if (currentType != PanelType::Gift) return;
  // Off before the events are raised: a handler may call SetData at once, and its choice of button
  // state must be the last.
  button->SetInteractable(false);
  SetRunning(*claimAnimation, false);
  OnClaimClick();
  OnClaimEvent();
}

}  // namespace slot
