/*
 * Lets the player choose a bet from a list and reports the choice through BetChanged. SetBetInfo
 * supplies the list and the starting bet; after that, button presses move currentBetIndex. Both
 * ways go through SetBet, which raises the event and updates the text, and then refresh the
 * buttons.
 */
#include "slot/screen/bet_panel_view.h"

#include <algorithm>

#include "platform/text/format.h"

namespace slot {
namespace {

constexpr int kAboveAllBets = -2;

/// An unlisted bet stands just below the next greater one, so that plus leads there.
int IndexOf(uint64_t bet, const std::vector<uint64_t>& bets) {
  if (const auto listed = std::ranges::find(bets, bet); listed != bets.end()) {
    return static_cast<int>(listed - bets.begin());
  }
  // With bets of 10, 20 and 50, a bet of 30 gets index 1, and plus moves on to index 2, which is
  // 50. A bet of 5 gets -1, and plus leads to 10.
  const auto greater = std::ranges::find_if(bets, [bet](uint64_t other) { return other > bet; });
  return greater == bets.end() ? kAboveAllBets : static_cast<int>(greater - bets.begin()) - 1;
}

}  // namespace

void BetPanelView::OnCreated() {
  plusBetButton->onClick.Subscribe(this, [this] { HandleChangeBetButtons(BetButtonAction::IncreaseBet); });
  minusBetButton->onClick.Subscribe(this, [this] { HandleChangeBetButtons(BetButtonAction::DecreaseBet); });
  maxBetButton->onClick.Subscribe(this, [this] { HandleChangeBetButtons(BetButtonAction::MaxBet); });
  // The list is still empty here, so all three buttons stay off until SetBetInfo.
  CheckBetButtonsInteractable();
}

void BetPanelView::SetBetInfo(std::vector<uint64_t> bets, uint64_t currentBet) {
  availableBets = std::move(bets);
  currentBetIndex = IndexOf(currentBet, availableBets);
  // The given bet is shown and announced as it is, even if it is not in the list.
  SetBet(currentBet, false);
  CheckBetButtonsInteractable();
}

void BetPanelView::DisableInput(bool disable) {
  isDisable = disable;
  CheckBetButtonsInteractable();
}

void BetPanelView::HandleChangeBetButtons(BetButtonAction betButtonAction) {
  // An empty list makes LastIndex -1, and clamp must not be called with an upper bound below the
  // lower one.
  if (availableBets.empty()) return;
  const bool isMax = betButtonAction == BetButtonAction::MaxBet;
  const int step = betButtonAction == BetButtonAction::IncreaseBet ? 1 : -1;
  currentBetIndex = isMax ? LastIndex() : std::clamp(currentBetIndex + step, 0, LastIndex());

  const uint64_t bet = availableBets[currentBetIndex];
  SetBet(bet, true);
  if (isMax) hint->ShowHint(Format("You're about to bet\n{0}\n coins ", formatter->Format(bet)));
  CheckBetButtonsInteractable();
}

void BetPanelView::SetBet(uint64_t bet, bool isAnimated) {
  BetChanged(bet);
  currentBetText->SetText(formatter->Format(bet));
  // Brings a punch that is still running to its end, so that quick presses do not build on a
  // half-scaled text.
  betAnimation.Complete();
  if (isAnimated) betAnimation = anim::PunchScale(currentBetText->GetNode(), {0.1f, 0.1f}, 250ms);
}

void BetPanelView::CheckBetButtonsInteractable() {
  const bool isOpen = !isDisable && !availableBets.empty();
  // A list with a single bet puts the index at both ends, and all buttons are off. A negative
  // index matches neither end, so the buttons stay usable.
  plusBetButton->SetInteractable(isOpen && currentBetIndex != LastIndex());
  maxBetButton->SetInteractable(isOpen && currentBetIndex != LastIndex());
  minusBetButton->SetInteractable(isOpen && currentBetIndex != 0);
}

}  // namespace slot
