#pragma once

#include "contracts/prelude.h"
#include "core/rewards/rewards.h"

namespace contracts {

struct ShowBonusGameContext {
  std::string BonusGameId;  // the slot's id, which selects the skin
};

/// The prizes, which are not on the top panel yet. An entry may be null.
struct BonusGameRewardResponse {
  core::Rewards Rewards;
};

/// Answered when the game is over.
struct ShowBonusGameRequest : EventBusRequest<BonusGameRewardResponse> {
  ShowBonusGameContext BonusGameContext;
};

void DeclareBonusGamesMessages(SignalBus& bus);

}  // namespace contracts
