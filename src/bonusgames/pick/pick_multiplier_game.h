#pragma once

#include "bonusgames/pick/pick_game.h"
#include "bonusgames/pick/pick_multiplier_views.h"

namespace bonusgames {

struct PickMultiplierBonusGameItemDto : PickBonusGameItemDto {
  uint64_t multiplier = 0;
  std::vector<int> multiplierList;  // not shown: the other items open on the skin's own table

  void Fields(auto& field) {
    PickBonusGameItemDto::Fields(field);
    field("multiplier", multiplier);
    field("multiplierList", multiplierList);
  }
};

struct PickMultiplierBonusGameDto {
  uint64_t currentWinAmount = 0;
};

class IPickMultiplierBonusGameService : public virtual Object {
 public:
  /// Nothing after a failed request. Fails if the app info lists no pick for the slot.
  virtual Task<std::optional<PickMultiplierBonusGameItemDto>> PickItem(std::string bonusGameId) = 0;
  /// From the stored user data. Throws if the slot is not in it.
  virtual PickMultiplierBonusGameDto GetBonusGameInfo(const std::string& bonusGameId) const = 0;
};

class IPickMultiplierBonusGameManager : public IBonusGameManager {
 public:
  /// The backend decides without the index.
  virtual Task<PickMultiplierBonusGameWinViewEntity> PickItem(std::string bonusGameId, int index) = 0;
};

class IPickMultiplierBonusGameViewManager : public virtual Object {};
using IPickMultiplierBonusGameWinViewManager = IPickWinViewManager<PickMultiplierBonusGameWinViewEntity>;

/// The pick whose items hide multipliers of the bonus bar's value.
struct PickMultiplierBonusGameInstaller {
  static void InstallBindings(Container& game);
};

}  // namespace bonusgames
