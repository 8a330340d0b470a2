/*
 * Registers the in-app message types with the signal bus: four signals and two requests.
 */
#include "contracts/inapp/messages.h"

namespace contracts {

void DeclareInAppMessagingMessages(SignalBus& bus) {
  bus.Declare<OnBuySkuSignal, GetInAppMessagesConfigRequest, GetInAppMessagesBannerRequest, OpenPuzzleSignal,
              OpenShopSignal, OpenSlotSignal>();
}

}  // namespace contracts
