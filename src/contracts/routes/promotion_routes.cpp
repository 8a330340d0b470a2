/*
 * Turns button clicks and in-app message taps into openings of the shop, the special offer, the
 * puzzle or a slot. Each handler reacts to one signal and fires the next message without waiting
 * for its outcome.
 */
#include "contracts/routes/promotion_routes.h"

#include "contracts/offers/messages.h"
#include "contracts/places.h"
#include "contracts/puzzle/messages.h"
#include "contracts/slot/messages.h"

namespace contracts {

void MinigamesModuleMessagingProxyInstaller::InstallBindings() {
  using Self = MinigamesModuleMessagingProxyInstaller;
  eventBus->Subscribe<OnShopButtonClickedSignal>(this, &Self::HandleOnShopButtonClickedSignal);
  eventBus->Subscribe<OnSpecialOfferButtonClickedSignal>(this, &Self::HandleOnSpecialOfferButtonClickedSignal);
}

void MinigamesModuleMessagingProxyInstaller::HandleOnShopButtonClickedSignal() {
  // The handler returns nothing that could be awaited, so the task is detached and runs on by
  // itself. The place tells the shop where the visit came from.
  OpenShop(Places::kSale).Detach();
}

void MinigamesModuleMessagingProxyInstaller::HandleOnSpecialOfferButtonClickedSignal() {
  eventBus->Fire(SpecialOfferPopupShouldBeOpenSignal{});
}

void InAppMessagingProxyInstaller::InstallBindings() {
  eventBus->Subscribe<OpenShopSignal>(this, &InAppMessagingProxyInstaller::OpenShopSignalHandler);
  eventBus->Subscribe<OpenPuzzleSignal>(this, &InAppMessagingProxyInstaller::OpenPuzzleSignalHandler);
  eventBus->Subscribe<OpenSlotSignal>(this, &InAppMessagingProxyInstaller::OpenSlotSignalHandler);
}

void InAppMessagingProxyInstaller::OpenShopSignalHandler() {
  OpenShop(Places::kInApp).Detach();
}

void InAppMessagingProxyInstaller::OpenPuzzleSignalHandler() {
  eventBus->Fire(OpenMinigamesMainPopupRequest{});
}

void InAppMessagingProxyInstaller::OpenSlotSignalHandler(const OpenSlotSignal& signal) {
  const auto userData = UserData();
  // The signal brings only an id, and the name comes from the player's record. An id that the
  // record doesn't list, or an empty record, opens nothing.
  if (const GameDto* game = userData->games.Find(signal.SlotId)) {
    eventBus->Fire(OnSlotShouldBeOpenSignal{SlotIdentificationsData{game->name, game->id}});
  }
}

}  // namespace contracts
