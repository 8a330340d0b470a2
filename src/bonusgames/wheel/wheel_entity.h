#pragma once

#include "bonusgames/bonus_game_view.h"
#include "core/rewards/rewards.h"

namespace bonusgames {

struct WheelSectorConfigInfo {
  int Index = 0;
  std::string Color;
  Ref<IReward> Reward;
};

struct SpinTheWheelViewConfig {
  /// Clockwise from the top.
  std::vector<WheelSectorConfigInfo> SectorsBalance;
};

/// The game as it stands when it opens, or after a pick.
struct SpinTheWheelViewEntity : BonusGameViewEntityBase {
  std::string BonusGameInnerId;  // the backend's id of this one game
  bool IsSuccess = false;
  int TotalMultiplier = 0;
  bool IsFinished = false;
  int WinSectorIndex = 0;
  uint64_t WinAmount = 0;
  SpinTheWheelViewConfig ViewConfig;
};

}  // namespace bonusgames
