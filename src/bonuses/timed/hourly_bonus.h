#pragma once

#include "bonuses/prelude.h"
#include "core/backend/actions.h"
#include "core/panels/top_panel.h"

namespace bonuses {

struct HourlyBonusActionDataDto {
  std::vector<std::string> errors;
  bool success = false;  // not consulted: a refused collect has no amounts
  uint64_t coins = 0;
  uint64_t wheels = 0;

  void Fields(auto& field) {
    field("errors", errors);
    field("success", success);
    field("coins", coins);
    field("wheels", wheels);
  }
};

class IHourlyBonusService : public virtual Object {
 public:
  /// A failed request gives a record without amounts.
  virtual Task<HourlyBonusActionDataDto> TryToCollect() = 0;
  virtual Task<HourlyCoinsDto> GetAvailableAt() = 0;
};

class HourlyBonusService final : public IHourlyBonusService {
 public:
  HourlyBonusService(Ref<BackendActions> actions, Ref<ISessionStorage<UserDataDto>> storage)
      : actions(std::move(actions)), storage(std::move(storage)) {}

  Task<HourlyBonusActionDataDto> TryToCollect() override;
  Task<HourlyCoinsDto> GetAvailableAt() override { return CompletedTask(storage->DataOrEmpty()->freeCoins.hourly); }

 private:
  static constexpr char COLLECT_ENDPOINT[] = "games-slots/user/collect-hourly-coins";

  Ref<BackendActions> actions;
  Ref<ISessionStorage<UserDataDto>> storage;
};

class IHourlyBonusManager : public virtual Object {
 public:
  /// The coins, then the free spins, each only if there are any.
  virtual Task<Rewards> TryToCollect() = 0;
};

class HourlyBonusManager final : public IHourlyBonusManager {
 public:
  explicit HourlyBonusManager(Ref<IHourlyBonusService> service) : service(std::move(service)) {}

  Task<Rewards> TryToCollect() override;

 private:
  Ref<IHourlyBonusService> service;
};

class IHourlyBonusViewManager : public virtual Object {
 public:
  /// Gives the prizes once the top panel has counted the coins in.
  virtual Task<Rewards> TryToCollect() = 0;
};

class HourlyBonusViewManager final : public IHourlyBonusViewManager {
 public:
  HourlyBonusViewManager(Ref<IHourlyBonusManager> manager, Ref<ITopPanelViewManager> topPanelViewManager)
      : manager(std::move(manager)), topPanelViewManager(std::move(topPanelViewManager)) {}

  Task<Rewards> TryToCollect() override;

 private:
  Ref<IHourlyBonusManager> manager;
  Ref<ITopPanelViewManager> topPanelViewManager;
};

}  // namespace bonuses
