#pragma once

#include "contracts/prelude.h"
#include "core/rewards/rewards.h"

namespace contracts {

struct CollectDailyCoinsResponse {
  bool IsSuccess = false;
};

struct CollectDailyCoinsRequest : EventBusRequest<CollectDailyCoinsResponse> {};

/// What was collected, which is on the top panel already; nothing if the collect failed.
struct TimeBonusRewardResponse {
  core::Rewards Rewards;
};

struct CollectHourlyBonusRequest : EventBusRequest<TimeBonusRewardResponse> {};

void DeclareTimeBonusMessages(SignalBus& bus);

}  // namespace contracts
