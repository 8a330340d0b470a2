/*
 * Fills the prize popups with the reward's amount, and raises an event as they show.
 */
#include "wheels/views/collect_popup_views.h"

namespace wheels {

void BaseWheelOfFortuneCollectPopupView::Show() {
  // Raised before the base shows the popup, so its handlers run first.
  onShowEvent();
  PopupViewBase::Show();
}

void FreeWheelOfFortuneCollectPopupView::SetData(const PopupEntityBase& entity) {
  amountText->SetText(entity.DataAs<FreeWheelOfFortuneCollectPopupViewEntity>().CollectReward->AmountText());
}

void RoyalWheelOfFortuneCollectPopupView::SetData(const PopupEntityBase& entity) {
  const auto& data = entity.DataAs<RoyalWheelOfFortuneCollectPopupViewEntity>();
  // All the labels get the amount, so it is right whichever look is switched on below.
  for (const Handle<ui::Text>& text : amountTexts) text->SetText(data.CollectReward->AmountText());
  // The two flags are opposites, which leaves exactly one look active even if the popup is filled
  // again.
  defaultPopup->SetActive(!data.IsMaxPrize);
  maxPrizePopup->SetActive(data.IsMaxPrize);
}

}  // namespace wheels
