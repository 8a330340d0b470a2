#pragma once

#include "core/backend/actions.h"
#include "core/rewards/rewards.h"
#include "missions/prelude.h"

// The missions as the stored user data has them, and their collect.

namespace missions {

/// A default one stands for a failed request.
struct MissionsActionDataDto {
  std::vector<std::string> errors;
  bool success = false;
  uint64_t coins = 0;

  void Fields(auto& field) {
    field("errors", errors);
    field("success", success);
    field("coins", coins);
  }
};

enum class MissionStatusType { Active, Pending, ToCollect, Done };

struct MissionViewEntity {
  Ref<IReward> reward;
  std::string title;
  std::string progressText;
  float progressValue = 0;  // 1 is complete; not clamped
  MissionStatusType statusType = MissionStatusType::Done;
};

struct MissionsViewEntity {
  uint64_t endAt = 0;
  std::vector<MissionViewEntity> missions;

  /// Also if there are none.
  bool IsAllCompleted() const;
};

struct MissionsButtonViewEntity {
  int32_t NotificationsAmount = 0;  // the missions that are ready to collect
  uint64_t EndAt = 0;
};

struct MissionsSuccessViewEntity {
  Ref<IReward> reward;  // a refusal may name coins too
  bool isSuccess = false;
};

class IMissionsService : public virtual Object {
 public:
  /// The backend knows which mission is meant. Never fails.
  virtual Task<MissionsActionDataDto> TryToCollect() = 0;
  /// The stored record, a frame later.
  virtual Task<MissionsDto> GetMissionsDto() = 0;
};

class MissionsService final : public IMissionsService {
 public:
  MissionsService(Ref<BackendActions> actions, Ref<ISessionStorage<UserDataDto>> userDataStorage)
      : actions(std::move(actions)), userDataStorage(std::move(userDataStorage)) {}

  Task<MissionsActionDataDto> TryToCollect() override;
  Task<MissionsDto> GetMissionsDto() override;

 private:
  Ref<BackendActions> actions;
  Ref<ISessionStorage<UserDataDto>> userDataStorage;
};

class IMissionsManager : public virtual Object {
 public:
  virtual Task<MissionsViewEntity> GetMissionsViewEntity() = 0;
  virtual Task<MissionsSuccessViewEntity> TryToCollect() = 0;
  virtual Task<MissionsButtonViewEntity> GetButtonViewData() = 0;
};

class MissionsManager final : public IMissionsManager {
 public:
  explicit MissionsManager(Ref<IMissionsService> service) : service(std::move(service)) {}

  Task<MissionsViewEntity> GetMissionsViewEntity() override;
  Task<MissionsSuccessViewEntity> TryToCollect() override;
  Task<MissionsButtonViewEntity> GetButtonViewData() override;

 private:
  Ref<IMissionsService> service;
};

}  // namespace missions
