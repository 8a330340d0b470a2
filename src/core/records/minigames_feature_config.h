#pragma once

#include "core/records/app_info.h"

namespace core {

/// An event's configuration with the puzzle's defaults, but without the switch that turns it off.
struct MinigamesFeatureConfigDto : private PuzzleFeatureConfigDto {
  using PuzzleFeatureConfigDto::availableFromTs;
  using PuzzleFeatureConfigDto::availableToTs;
  using PuzzleFeatureConfigDto::bannerButtonConfig;
  using PuzzleFeatureConfigDto::lobbyButtonConfig;
  using PuzzleFeatureConfigDto::puzzlesMaxAmount;
  using PuzzleFeatureConfigDto::rewardsForPayments;

  void Fields(auto& field) {
    field("bannerButtonConfig", bannerButtonConfig);
    field("lobbyButtonConfig", lobbyButtonConfig);
    field("puzzlesMaxAmount", puzzlesMaxAmount);
    field("availableFromTs", availableFromTs);
    field("availableToTs", availableToTs);
  }
};

}  // namespace core
