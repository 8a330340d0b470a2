#include "contracts/inapp/messages.h"

namespace contracts {

void DeclareInAppMessagingMessages(SignalBus& bus) {
  bus.Declare<GetInAppMessagesConfigRequest, GetInAppMessagesBannerRequest, OpenShopSignal, OpenPuzzleSignal,
              OpenSlotSignal, OnBuySkuSignal>();
}

}  // namespace contracts
