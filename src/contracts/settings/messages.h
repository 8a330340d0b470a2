#pragma once

#include "contracts/prelude.h"

namespace contracts {

/// Answered once the popup shows.
struct SettingsPopupShouldBeOpenRequest : EventBusRequest<DummyResponse> {};

struct OnPaytableButtonClickedSignal : SignalBase {};

void DeclareSettingsMessages(SignalBus& bus);

}  // namespace contracts
