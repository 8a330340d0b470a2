#pragma once

#include "bonusgames/pick/pick_base.h"
#include "bonusgames/pick/pick_views.h"

namespace bonusgames {

struct PickBonusGameItemDto : BonusGameDtoBase {
  uint64_t winAmount = 0;
  std::string subGameName;

  void Fields(auto& field) {
    BonusGameDtoBase::Fields(field);
    field("winAmount", winAmount);
    field("subGameName", subGameName);
  }
};

class IPickBonusGameService : public virtual Object {
 public:
  /// Nothing after a failed request. Fails if the app info lists no pick for the slot.
  virtual Task<std::optional<PickBonusGameItemDto>> PickItem(std::string bonusGameId) = 0;
};

class IPickBonusGameManager : public IBonusGameManager {
 public:
  /// The backend decides without the index.
  virtual Task<PickBonusGameWinViewEntity> PickItem(std::string bonusGameId, int index) = 0;
};

class IPickBonusGameViewManager : public virtual Object {};
using IPickBonusGameWinViewManager = IPickWinViewManager<PickBonusGameWinViewEntity>;

/// The pick: the player opens one of several items, and wins coins.
struct PickBonusGameInstaller {
  static void InstallBindings(Container& game);
};

}  // namespace bonusgames
