/*
 * Opens the popup for a player who is short of coins and turns a press on its buy button into a
 * signal on the bus. The template is loaded first, then the popup is queued.
 */
#include "slot/screen/no_money_popup.h"

#include "contracts/slot/messages.h"

namespace slot {

void NoMoneyPopupView::Show() {
  PopupViewBase::Show();
  onPopupShown();
}

void NoMoneyPopupView::OnCreated() {
  buyButton->onClick.Subscribe(this, [this] { Choose(BuyButtonClick); });
  changeBetButton->onClick.Subscribe(this, [this] { Choose(ChangeBetButtonClick); });
}

void NoMoneyPopupView::Choose(const Event<>& choice) {
  // Raised before Hide, so the subscribers run while the popup is still up.
  choice();
  Hide();
}

Task<Ref<Template>> NoMoneyLoader::LoadPopupAsset(CancellationToken token) {
  return LoadComponentFromAssetObject<PopupViewBase>("SlotModule/NoMoneyPopupTemplate", token);
}

Task<> NoMoneyPopupViewManager::ShowPopup(CancellationToken token) {
  const PopupShowing showing = BeginShowing(token, loader);
  const Ref<Template> popup = co_await loader->LoadPopupAsset(showing.Token());
  const auto view = co_await OpenPopupView<NoMoneyPopupView, OpenPopupQueueRequest>(showing, popup);
  // No view means that nothing was opened. The other button needs no subscriber here, as Choose
  // closes the popup anyway.
  if (view) view->BuyButtonClick.Subscribe(this, &NoMoneyPopupViewManager::OnBuyButtonClick);
}

void NoMoneyPopupViewManager::OnBuyButtonClick() {
  eventBus->Fire(OnPaymentShouldBeOpenSignal{});
}

}  // namespace slot
