#pragma once

#include "bonuses/prelude.h"
#include "core/backend/actions.h"
#include "core/rewards/rewards.h"

// The round of daily gifts, from the stored user data and the collect's reply to what the popup and the button show.

namespace bonuses {

struct DailyBonusBalanceData {
  uint64_t coin = 0;
  uint64_t freespins = 0;

  void Fields(auto& field) {
    field("coin", coin);
    field("wheel", freespins);
  }
};

struct DailyBonusActionDataDto {
  std::vector<std::string> errors;
  bool success = false;
  int day = 0;
  int round = 0;
  DailyBonusBalanceData bonus;

  void Fields(auto& field) {
    field("errors", errors);
    field("success", success);
    field("day", day);
    field("round", round);
    field("bonus", bonus);
  }
};

struct DayViewEntity {
  bool isToday = false;
  bool isCollected = false;
  Rewards rewards;
};

struct DailyBonusViewEntity {
  bool isAvailable = false;
  std::vector<DayViewEntity> days;
};

struct DailyBonusCollectViewEntity {
  bool success = false;
  Rewards rewards;                            // one at most: coins win over free spins
  DailyBonusViewEntity dailyBonusViewEntity;  // the round as the collect left it
};

struct DailyBonusButtonViewData {
  int NotificationsAmount = 0;
};

class IDailyBonusService : public virtual Object {
 public:
  /// The round that is stored a frame from now.
  virtual Task<Ref<const DailyGiftsDto>> GetDailyBonusDto() = 0;
  /// A failed request gives a record without `success`.
  virtual Task<DailyBonusActionDataDto> TryToCollect() = 0;
};

class DailyBonusService final : public IDailyBonusService {
 public:
  DailyBonusService(Ref<BackendActions> actions, Ref<ISessionStorage<UserDataDto>> storage)
      : actions(std::move(actions)), storage(std::move(storage)) {}

  Task<Ref<const DailyGiftsDto>> GetDailyBonusDto() override;
  Task<DailyBonusActionDataDto> TryToCollect() override;

 private:
  static constexpr char COLLECT_DAILY_BONUS_ENDPOINT[] = "games-slots/user/collect-daily-gifts";

  Ref<BackendActions> actions;
  Ref<ISessionStorage<UserDataDto>> storage;
};

class IDailyBonusManager : public virtual Object {
 public:
  virtual Task<DailyBonusViewEntity> GetDailyBonusViewEntity() = 0;
  virtual Task<DailyBonusCollectViewEntity> TryToCollect() = 0;
};

class DailyBonusManager final : public IDailyBonusManager {
 public:
  explicit DailyBonusManager(Ref<IDailyBonusService> service) : service(std::move(service)) {}

  Task<DailyBonusViewEntity> GetDailyBonusViewEntity() override;
  Task<DailyBonusCollectViewEntity> TryToCollect() override;

 private:
  Ref<IDailyBonusService> service;
};

class IDailyBonusButtonManager : public virtual Object {
 public:
  virtual Task<DailyBonusButtonViewData> GetButtonViewData() = 0;
};

/// Counts the gifts that wait to be collected.
class DailyBonusButtonManager final : public IDailyBonusButtonManager {
 public:
  explicit DailyBonusButtonManager(Ref<IDailyBonusService> service) : service(std::move(service)) {}

  Task<DailyBonusButtonViewData> GetButtonViewData() override;

 private:
  Ref<IDailyBonusService> service;
};

}  // namespace bonuses
