/*
 * Covers what is asked of the missions: to collect a finished one and to create their lobby
 * button.
 */
#pragma once

#include "contracts/prelude.h"
#include "core/rewards/rewards.h"

namespace contracts {

struct MissionsRewardResponse {
  // Starts as zero coins, so an answer left unfilled still holds a reward object.
  Ref<IReward> Reward = Make<CoinsReward>(0);
};

/// Collects the finished mission, from a slot.
struct CollectMissionRequest : EventBusRequest<MissionsRewardResponse> {};

struct GetMissionsButtonResponse {
  Handle<Node> button;
};

struct GetMissionsButtonRequest : EventBusRequest<GetMissionsButtonResponse> {
  platform::CancellationToken CancellationToken;
};

void DeclareMissionsMessages(SignalBus& bus);

}  // namespace contracts
