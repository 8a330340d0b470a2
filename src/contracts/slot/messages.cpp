/*
 * Declares on the bus the signals that open or report a slot, and the requests a slot sends to
 * other modules.
 */
#include "contracts/slot/messages.h"

namespace contracts {

void DeclareSlotMessages(SignalBus& bus) {
  bus.Declare<OnSlotShouldBeOpenSignal, OnSlotLoadedSignal, OnPaytableShouldBeOpenSignal, OnPaymentShouldBeOpenSignal,
              CollectFromSlotHourlyBonusRequest, CollectFromSlotMissionsRequest, OpenBonusGameAndWaitRequest,
              ShowLevelUpPopupRequest, SlotShowRateUsPopupRequest, UpdateMinigamesFromSlotRequest,
              OpenLobbySceneFromSlotRequest>();
}

}  // namespace contracts
