#pragma once

#include "contracts/prelude.h"

namespace contracts {

struct GetRateUsTopPanelButtonResponse {
  Handle<Node> InstantiatedObject;  // empty while rating is not offered
};

struct GetRateUsTopPanelButtonRequest : EventBusRequest<GetRateUsTopPanelButtonResponse> {};

struct ShowRateUsPopupRequest : EventBusRequest<DummyResponse> {};

void DeclareRateUsMessages(SignalBus& bus);

}  // namespace contracts
