/*
 * Puts the pot's figures into the popups' widgets and turns button clicks into a buy event or a
 * close.
 */
#include "piggybank/piggy_bank_views.h"

namespace piggybank {

void PiggyBankPaymentItemView::OnCreated() {
  // Reads the member at click time, so the event carries the entity of the latest SetData.
  buyButton->onClick.Subscribe(this, [this] { onBuyClick(entity); });
}

void PiggyBankPaymentItemView::SetData(PiggyBankPaymentItemViewEntity newEntity) {
  entity = std::move(newEntity);
  price->SetText(entity.Price);
  prize->SetText(entity.Prize);
}

void PiggyBankPopupView::OnCreated() {
  backButton->onClick.Subscribe(this, &PiggyBankPopupView::Hide);
}

void PiggyBankPopupView::SetData(const PopupEntityBase& entity) {
  const auto& pot = entity.DataAs<PiggyBankPopupViewEntity>();
  // Moves the ready-made item under this popup's own node; until then it has no canvas.
  pot.ItemTransfrom->SetParent(ItemParent());
  progressBar->SetFillAmount(pot.ProgressBarFilling);
}

void PiggyBankPaymentSuccessPopup::SetData(const PopupEntityBase& entity) {
  amountText->SetText(entity.DataAs<PiggyBankPaymentItemViewEntity>().Prize);
}

void PiggyBankPaymentSuccessPopup::Show() {
  onShowEvent();
  PopupViewBase::Show();
}

}  // namespace piggybank
