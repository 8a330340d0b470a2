/*
 * Fills in the steps that the free wheel adds to the shared wheel flow: a press of the spin button
 * locks the button and starts the collecting, and the spin's reward goes to the collect popup.
 */
#include "wheels/free_wheel.h"

namespace wheels {

FreeWheelOfFortuneViewManager::FreeWheelOfFortuneViewManager(
    Ref<IFreeWheelOfFortuneManager> manager, Ref<IFreeWheelOfFortuneLoader> loader,
    Ref<IFreeWheelOfFortuneCollectViewManager> collectViewManager, Ref<IEventBus> eventBus)
    : BaseWheelOfFortuneViewManager(std::move(manager), std::move(loader), std::move(eventBus)),
      collectViewManager(std::move(collectViewManager)) {}

std::any FreeWheelOfFortuneViewManager::PreparePopup(const WheelOfFortuneViewEntity&,
                                                     WheelOfFortunePopupViewEntity popupData) {
  // The `any` holds exactly a `WheelOfFortunePopupViewEntity`, and a reader must cast to that
  // type.
  return popupData;
}

void FreeWheelOfFortuneViewManager::OnPopupOpened() {
  popupView->OnSpinButtonClick.Subscribe(this, &FreeWheelOfFortuneViewManager::HandleOnSpinButtonClick);
}

void FreeWheelOfFortuneViewManager::HandleOnSpinButtonClick() {
  // Disabled before the task starts, so that a second press does not start a second collect.
  popupView->DisableSpinButton();
  TryToCollect().Detach();
}

Task<Handle<PopupViewBase>> FreeWheelOfFortuneViewManager::ShowCollectPopup(WheelOFFortuneCollectEntity spin,
                                                                            CancellationToken token) {
  return collectViewManager->ShowCollectPopup({.CollectReward = spin.reward, .Place = cachedPlace}, token);
}

}  // namespace wheels
