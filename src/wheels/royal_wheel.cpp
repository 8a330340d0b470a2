/*
 * Sells spins of the royal wheel and plays them. `ShowPopup` reads the offer and leaves the rest
 * to the base class, which calls back into `PreparePopup`, `OnPopupOpened` and, for a prize,
 * `ShowCollectPopup`. A tap or a waiting spin starts `HandleSpinClick`, which buys a spin if none
 * waits and then runs the base's `TryToCollect`.
 */
#include "wheels/royal_wheel.h"

#include "platform/text/format.h"

namespace wheels {
namespace {

constexpr char kChannel[] = "RoyalWheelOfFortuneViewManager";

}  // namespace

RoyalWheelOfFortuneViewManager::RoyalWheelOfFortuneViewManager(
    Ref<IRoyalWheelOfFortuneManager> manager, Ref<IRoyalWheelOfFortuneLoader> loader,
    Ref<IRoyalWheelOfFortuneCollectViewManager> collectViewManager, Ref<PurchaseFlow> purchaseFlow,
    Ref<IEventBus> eventBus)
    : BaseWheelOfFortuneViewManager(manager, std::move(loader), std::move(eventBus)),
      manager(manager),
      collectViewManager(std::move(collectViewManager)),
      purchaseFlow(std::move(purchaseFlow)) {}

Task<> RoyalWheelOfFortuneViewManager::ShowPopup(std::string place, CancellationToken token) {
  // Must come before the base's `ShowPopup`, since `PreparePopup` takes the price from
  // `initEntity` and `OnPopupOpened` its `instantSpin`.
  initEntity = co_await manager->GetInitializeEntity();
  if (initEntity.hasOpportunityToSpin) co_await BaseWheelOfFortuneViewManager::ShowPopup(std::move(place), token);
}

std::any RoyalWheelOfFortuneViewManager::PreparePopup(const WheelOfFortuneViewEntity& wheel,
                                                      WheelOfFortunePopupViewEntity popupData) {
  // The base has filled `sectorItemViews` by now, in the order of `wheel.sectors`, so one index
  // serves both.
  for (size_t i = 0; i < sectorItemViews.size(); ++i) {
    sectorItemViews[i].As<RoyalWheelSectorItemView>()->SetSuperState(wheel.sectors[i].isMaxPrize);
  }
  return RoyalWheelOfFortunePopupViewEntity{std::move(popupData), Format("${0}", initEntity.price),
                                            wheel.maxAmountText};
}

void RoyalWheelOfFortuneViewManager::OnPopupOpened() {
  popupView->OnSpinButtonClick.Subscribe(this, &RoyalWheelOfFortuneViewManager::HandleSpinClick);
  // Detached, so that the base can go on to wait for the popup to close while the spin runs.
  if (initEntity.instantSpin) HandleSpinClick().Detach();
}

// Each wait ends the flow if the wheel has closed meanwhile. A bought spin then stays for the next opening.
Task<> RoyalWheelOfFortuneViewManager::HandleSpinClick() {
  // Disabled before the first wait. Otherwise a second tap during it could start a second
  // purchase.
  popupView->DisableSpinButton();
  // Asks anew and does not trust `initEntity`, which dates from before the popup opened and knows
  // nothing of spins bought or used since.
  if (!co_await manager->IsFreeSpins().Until(GetToken())) {
    const Task<bool> purchase =
        purchaseFlow->Run([this] { return BuySpin(); }, [this] { return CloseUnlessSpinArrived(); }, kChannel);
    // The button comes back here only when the purchase gives false. After a purchase it stays
    // disabled, and `TryToCollect` enables it again if the spin fails.
    if (!co_await purchase.Until(GetToken())) co_return popupView->EnableSpinButton();
  }
  co_await TryToCollect();
}

Task<bool> RoyalWheelOfFortuneViewManager::BuySpin() {
  GetToken().ThrowIfCancelled();  // closed before the spinner covered it
  co_return co_await manager->Purchase(cachedPlace);
}

// Without the user data that shows the bought spin, another tap would charge again.
Task<> RoyalWheelOfFortuneViewManager::CloseUnlessSpinArrived() {
  if (co_await manager->IsFreeSpins().Until(GetToken())) co_return;
  // Hiding the wheel takes the spin button away, and the exception keeps the flow from going on to
  // a spin.
  popupView->Hide();
  throw std::runtime_error("The bought spin has not reached the user data");
}

Task<Handle<PopupViewBase>> RoyalWheelOfFortuneViewManager::ShowCollectPopup(WheelOFFortuneCollectEntity spin,
                                                                             CancellationToken token) {
  // The prize opens under the caller's token and not the wheel's, so it can stay when the wheel
  // hides.
  return collectViewManager->ShowCollectPopup({.CollectReward = spin.reward, .IsMaxPrize = spin.isMaxBonus}, token);
}

}  // namespace wheels
