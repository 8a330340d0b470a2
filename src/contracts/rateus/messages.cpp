#include "contracts/rateus/messages.h"

namespace contracts {

void DeclareRateUsMessages(SignalBus& bus) {
  bus.Declare<GetRateUsTopPanelButtonRequest, ShowRateUsPopupRequest>();
}

}  // namespace contracts
