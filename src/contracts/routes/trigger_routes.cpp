/*
 * Subscribes the trigger handlers to the fired triggers, and implements the one that offers the
 * wheels. The first login starts the watching of slot loads and record changes; from then on each
 * of them checks the wheel balances again.
 */
#include "contracts/routes/trigger_routes.h"

#include "contracts/places.h"
#include "contracts/slot/messages.h"
#include "contracts/wheels/messages.h"

namespace contracts {

void SignalsHandlerProxyInstaller::InstallBindings() {
  container->Create<SubscribeWrapper<OnTriggerFiredSignal>>()->Subscribe();
}

Task<> WOFModuleSignalsHandler::HandleSignal(OnTriggerFiredSignal signal) {
  if (!signal.Is(TriggerType::OnLogin)) co_return;
  // A start-up that is run again logs in again.
  if (!std::exchange(isWatching, true)) {
    // Subscribing on each login would make one slot load offer the wheel several times.
    eventBus->Subscribe<OnSlotLoadedSignal>(this, &WOFModuleSignalsHandler::ShowPopup);
    eventBus->Subscribe<OnSessionStorageChangedSignal>(this, &WOFModuleSignalsHandler::OnSessionStorageChanged);
  }
  ShowPopup();
}

void WOFModuleSignalsHandler::OnSessionStorageChanged(const OnSessionStorageChangedSignal& signal) {
  // Changes of other stored records are ignored.
  if (signal.Holds<UserDataDto>()) ShowPopup();
}

void WOFModuleSignalsHandler::ShowPopup() {
  const auto userData = backendUserDataManager->DataOrEmpty();
  // At most one wheel is offered per check. With balances of 1 and 2 the free wheel is offered,
  // and the royal one has to wait until the first balance is 0.
  if (userData->balances.wheel.value != 0) {
    eventBus->Fire(OnFreeWheelOfFortunePopupShouldBeOpenSignal{.Place = Places::kLobby});
  } else if (userData->balances.wheel_premium.value != 0) {
    eventBus->Fire(OnRoyalWheelOfFortunePopupShouldBeOpenSignal{.Place = Places::kLobby});
  }
}

}  // namespace contracts
