/*
 * Switches one button between a waiting state, with a countdown and prize progress, and a collect
 * state. `SetData` stores the bonus kind and prize number and then picks the state; the timer's
 * end leads to the collect state without another `SetData`. Both paths go through
 * `SetCollectable`, which keeps panels and button in step.
 */
#include "lobby/views/hourly_button_view.h"

namespace lobby {

void LobbyHourlyButtonView::OnCreated() {
  button = GetNode().GetComponent<ui::Button>();
  timer->OnCountingEnd.Subscribe(this, &LobbyHourlyButtonView::ShowCollectPanel);
  button->onClick.Subscribe(this, [this] { button->SetInteractable(false); });
}

void LobbyHourlyButtonView::SetData(bool isAvailable, uint64_t availableAt, std::string_view type, int prizeNumber) {
  isCoin = type == "coin";
  nextPrizeNumber = prizeNumber;
  if (isAvailable) {
    ShowCollectPanel();
  } else {
    ShowWaitingPanel(availableAt);
  }
}

void LobbyHourlyButtonView::ShowWaitingPanel(uint64_t availableAt) {
  SetCollectable(false);
  waitingLabelText->SetText(isCoin ? FREE_COINS_TEXT : SUPER_BONUS_TEXT);
  int prizeNumber = 1;
  // Lights the prizes before the next one: with `nextPrizeNumber` 3, images 1 and 2 are on and the
  // rest off.
  for (const Handle<Node>& image : progressBarImages) image->SetActive(prizeNumber++ < nextPrizeNumber);
  timer->StartCounting(availableAt);
}

void LobbyHourlyButtonView::ShowCollectPanel() {
  SetCollectable(true);
}

void LobbyHourlyButtonView::SetCollectable(bool collectable) {
  waitPanel->SetActive(!collectable);
  coinPanel->SetActive(collectable && isCoin);
  freeSpinsPanel->SetActive(collectable && !isCoin);
  button->SetInteractable(collectable);
}

}  // namespace lobby
