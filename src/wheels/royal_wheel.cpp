#include "wheels/royal_wheel.h"

#include "platform/text/format.h"

namespace wheels {

RoyalWheelOfFortuneViewManager::RoyalWheelOfFortuneViewManager(
    Ref<IRoyalWheelOfFortuneManager> manager, Ref<IRoyalWheelOfFortuneLoader> loader,
    Ref<IRoyalWheelOfFortuneCollectViewManager> collectViewManager, Ref<IAppDebugProvider> appDebugProvider,
    Ref<ISomethingWentWrongViewManager> somethingWentWrongViewManager,
    Ref<IOverlayLoadingPopupViewManager> loadingPopupViewManager, Ref<IEventBus> eventBus)
    : BaseWheelOfFortuneViewManager(manager, std::move(loader), std::move(eventBus)),
      manager(manager),
      collectViewManager(std::move(collectViewManager)),
      appDebugProvider(std::move(appDebugProvider)),
      somethingWentWrongViewManager(std::move(somethingWentWrongViewManager)),
      loadingPopupViewManager(std::move(loadingPopupViewManager)) {}

Task<> RoyalWheelOfFortuneViewManager::ShowPopup(std::string place, CancellationToken token) {
  initEntity = co_await manager->GetInitializeEntity();
  if (initEntity.hasOpportunityToSpin) co_await BaseWheelOfFortuneViewManager::ShowPopup(std::move(place), token);
}

std::any RoyalWheelOfFortuneViewManager::PreparePopup(const WheelOfFortuneViewEntity& wheel,
                                                      WheelOfFortunePopupViewEntity popupData) {
  for (size_t i = 0; i < sectorItemViews.size(); ++i) {
    sectorItemViews[i].As<RoyalWheelSectorItemView>()->SetSuperState(wheel.sectors[i].isMaxPrize);
  }
  return RoyalWheelOfFortunePopupViewEntity{std::move(popupData), Format("${0}", initEntity.price),
                                            wheel.maxAmountText};
}

void RoyalWheelOfFortuneViewManager::OnPopupOpened() {
  popupView->OnSpinButtonClick.Subscribe(this, &RoyalWheelOfFortuneViewManager::HandleSpinClick);
  if (initEntity.instantSpin) HandleSpinClick().Detach();
}

// Each wait ends the flow if the wheel has closed meanwhile. A bought spin then stays for the next opening.
Task<> RoyalWheelOfFortuneViewManager::HandleSpinClick() {
  popupView->DisableSpinButton();
  if (!co_await manager->IsFreeSpins().Until(GetToken())) {
    if (!co_await BuySpin().Until(GetToken())) {
      somethingWentWrongViewManager->ShowErrorPopup({}).Detach();
      popupView->EnableSpinButton();
      co_return;
    }
    if (!co_await manager->IsFreeSpins().Until(GetToken())) {
      // The user data that shows the bought spin has not come, and another tap would charge again.
      somethingWentWrongViewManager->ShowErrorPopup({}).Detach();
      popupView->Hide();
      co_return;
    }
  }
  co_await TryToCollect();
}

Task<bool> RoyalWheelOfFortuneViewManager::BuySpin() {
  try {
    const ScopeExit spinner = co_await loadingPopupViewManager->ShowPopupScoped();
    if (GetToken().IsCancelled()) co_return false;
    co_return co_await manager->Purchase(cachedPlace);
  } catch (const std::exception& error) {
    appDebugProvider->LogError("RoyalWheelOfFortuneViewManager", error.what());
    co_return false;
  }
}

Task<Handle<PopupViewBase>> RoyalWheelOfFortuneViewManager::ShowCollectPopup(WheelOFFortuneCollectEntity spin,
                                                                             CancellationToken token) {
  return collectViewManager->ShowCollectPopup({.CollectReward = spin.reward, .IsMaxPrize = spin.isMaxBonus}, token);
}

}  // namespace wheels
