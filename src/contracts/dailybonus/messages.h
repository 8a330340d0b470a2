/*
 * Lets other modules open the daily bonus popup and ask for its lobby button.
 */
#pragma once

#include "contracts/prelude.h"

namespace contracts {

/// Answered once the popup shows.
struct DailyBonusPopupShouldBeOpenRequest : EventBusRequest<DummyResponse> {};

struct GetDailyBonusButtonResponse {
  // Has to stay the only member, as the lobby route unpacks the answer into one name.
  Handle<Node> button;
};

struct GetDailyBonusButtonRequest : EventBusRequest<GetDailyBonusButtonResponse> {
  platform::CancellationToken CancellationToken;
};

void DeclareDailyBonusMessages(SignalBus& bus);

}  // namespace contracts
