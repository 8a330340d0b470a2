/*
 * Fills the level-up popup from its entity and reports the tap on the new slot. SetData() keeps
 * the slot's name and id, because the tap comes later, when the entity is no longer at hand.
 */
#include "bonuses/level_up/new_level_popup_view.h"

namespace bonuses {

void NewLevelPopupView::OnCreated() {
  backButton->onClick.Subscribe(this, &NewLevelPopupView::Hide);
  tryNewSlotButton->onClick.Subscribe(this, &NewLevelPopupView::TryIt);
}

void NewLevelPopupView::SetData(const PopupEntityBase& entity) {
  const auto& data = entity.DataAs<NewLevelPopupViewEntity>();
  levelText->SetText(data.Level);
  rewardText->SetText(data.Reward->AmountText());
  newMaxBetText->SetText(data.NewMaxBet);
  bonusIncreasedPanel->SetActive(data.BonusesIncreased);
  newSlotPanel->SetActive(!data.NewSlotId.empty());
  slotNameText->SetText(data.NewSlotName);
  slotIcon->SetSprite(data.NewSlotIcon);
  newSlotId = data.NewSlotId;
  newSlotName = data.NewSlotName;
}

void NewLevelPopupView::Show() {
  // The base goes first, so listeners of onPopupShown run after its Show() has done its work.
  PopupViewBase::Show();
  onPopupShown();
}

void NewLevelPopupView::TryIt() {
  OnTryItClick(newSlotName, newSlotId);
  Hide();
}

}  // namespace bonuses
