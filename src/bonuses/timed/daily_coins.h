/*
 * Declares the layers through which the daily coins are collected, each seeing only the interface
 * of the one below. A call goes from view manager to manager to service, and the answer shrinks on
 * its way back: a backend record, then a reward with the next availability, then a plain bool.
 * None of the classes keeps a result between calls.
 */
#pragma once

#include "bonuses/coins_action_data.h"
#include "bonuses/prelude.h"
#include "core/backend/actions.h"
#include "core/panels/top_panel.h"

namespace bonuses {

using DailyCoinsActionDataDto = CoinsActionDataDto;

// A copy of two stored values, so it does not follow later changes of the storage.
struct CurrentDailyCoinsState {
  bool isActive = false;
  uint64_t availableAt = 0;
};

/// Without `success`, nothing else is set.
struct DailyCoinsResultData {
  bool success = false;
  // Null unless success is set, so success has to be tested before the amount is read.
  Ref<IReward> reward;
  bool isAvailable = false;
  uint64_t availableAt = 0;
};

class IDailyCoinsService : public virtual Object {
 public:
  // A failed request is not reported apart: it gives a default record.
  virtual Task<DailyCoinsActionDataDto> TryToCollect() = 0;
  /// As it is stored a frame from now.
  virtual Task<CurrentDailyCoinsState> GetCurrentDailyCoinsState() = 0;
};

class DailyCoinsService final : public IDailyCoinsService {
 public:
  DailyCoinsService(Ref<BackendActions> actions, Ref<ISessionStorage<UserDataDto>> storage)
      : actions(std::move(actions)), storage(std::move(storage)) {}

  Task<DailyCoinsActionDataDto> TryToCollect() override;
  Task<CurrentDailyCoinsState> GetCurrentDailyCoinsState() override;

 private:
  static constexpr char COLLECT_COINS_DAILY_ENDPOINT[] = "games-slots/user/collect-daily-coins";

  Ref<BackendActions> actions;
  // Only read here. TryToCollect() returns its reply without writing it to the storage.
  Ref<ISessionStorage<UserDataDto>> storage;
};

class IDailyCoinsManager : public virtual Object {
 public:
  virtual Task<DailyCoinsResultData> TryToCollect() = 0;
};

// Uses both calls of the service: the reply gives the coins, and the stored state read after it
// gives the next availability. When the collect is refused, the second call is not made.
class DailyCoinsManager final : public IDailyCoinsManager {
 public:
  explicit DailyCoinsManager(Ref<IDailyCoinsService> service) : service(std::move(service)) {}

  Task<DailyCoinsResultData> TryToCollect() override;

 private:
  Ref<IDailyCoinsService> service;
};

class IDailyCoinsViewManager : public virtual Object {
 public:
  /// Whether the coins were paid. It does not wait for the top panel to count them in.
  virtual Task<bool> TryToCollect() = 0;
};

class DailyCoinsViewManager final : public IDailyCoinsViewManager {
 public:
  DailyCoinsViewManager(Ref<IDailyCoinsManager> manager, Ref<ITopPanelViewManager> topPanelViewManager)
      : manager(std::move(manager)), topPanelViewManager(std::move(topPanelViewManager)) {}

  Task<bool> TryToCollect() override;

 private:
  Ref<IDailyCoinsManager> manager;
  Ref<ITopPanelViewManager> topPanelViewManager;
};

}  // namespace bonuses
