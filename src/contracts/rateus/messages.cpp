/*
 * Registers the two rate-us requests, popup and button, with the signal bus.
 */
#include "contracts/rateus/messages.h"

namespace contracts {

void DeclareRateUsMessages(SignalBus& bus) {
  bus.Declare<ShowRateUsPopupRequest, GetRateUsTopPanelButtonRequest>();
}

}  // namespace contracts
