/*
 * Collects the welcome bonus and shows what was paid. The order is the reverse of a usual popup:
 * the backend is asked first, and a popup is loaded only if it paid. The endpoint and the amount's
 * text come from virtual methods, so a derived bonus runs through the same code.
 */
#include "bonuses/welcome/welcome_bonus.h"

#include "platform/text/format.h"

namespace bonuses {

Task<WelcomeBonusActionDataDto> WelcomeBonusService::TryToCollect() {
  const auto result = co_await actions->Post<WelcomeBonusActionDataDto>(CollectEndpoint());
  // With no result from the request, the default record stands in for the reply, and ShowPopup()
  // needs no other path for failure.
  co_return result.value_or(WelcomeBonusActionDataDto{});
}

Task<WelcomeBonusViewEntity> WelcomeBonusManager::TryToCollect() {
  const WelcomeBonusActionDataDto reply = co_await service->TryToCollect();
  co_return {.isSuccess = reply.success, .bonusCoins = reply.coins};
}

void WelcomeBonusCollectPopupView::OnCreated() {
  confirmButton->onClick.Subscribe(this, &WelcomeBonusCollectPopupView::Hide);
}

void WelcomeBonusCollectPopupView::SetData(const PopupEntityBase& entity) {
  amountText->SetText(entity.DataAs<WelcomeBonusCollectPopupViewEntity>().collectValue);
}

Task<Ref<Template>> WelcomeBonusLoader::LoadPopupAsset(CancellationToken token) {
  return LoadComponentFromAssetObject<WelcomeBonusCollectPopupView>("WelcomeBonusesModule/CollectPopup", token);
}

WelcomeBonusViewManager::WelcomeBonusViewManager(Ref<IWelcomeBonusManager> manager, Ref<IWelcomeBonusLoader> loader,
                                                 Ref<ITopPanelViewManager> topPanelViewManager, Ref<IEventBus> eventBus)
    : ViewManagerPopupBase(std::move(eventBus)),
      manager(std::move(manager)),
      loader(std::move(loader)),
      topPanelViewManager(std::move(topPanelViewManager)) {}

Task<> WelcomeBonusViewManager::ShowPopup(CancellationToken token) {
  const PopupShowing showing = BeginShowing(token, loader);
  const ScopeExit holdBalance = topPanelViewManager->HoldBalance();  // until the popup's guard holds the coins
  // Takes no token, so cancelling the showing does not cut the request short, and coins already
  // paid still reach the guard below.
  const WelcomeBonusViewEntity bonus = co_await manager->TryToCollect();
  // A refused bonus ends here without a popup; the guards taken so far are released.
  if (!bonus.isSuccess) co_return;
  // Taken before the popup is loaded, so the payment does not depend on whether the popup opens.
  const ScopeExit payment = topPanelViewManager->AddCoinsLater(bonus.bonusCoins);

  const Ref<Template> popup = co_await loader->LoadPopupAsset(showing.Token());
  // The text is made here and not in the view, since the derived manager overrides AmountText().
  const WelcomeBonusCollectPopupViewEntity entity{AmountText(bonus.bonusCoins)};
  co_await OpenPopupView<WelcomeBonusCollectPopupView, OpenPopupQueueRequest>(showing, popup, entity);
  // Keeps the payment's guard alive while the popup is open, so the coins count in after it
  // closes.
  co_await showing.Closed();
}

std::string WelcomeBonusViewManager::AmountText(uint64_t coins) const {
  return Format("{0:n0}", coins);
}

}  // namespace bonuses
