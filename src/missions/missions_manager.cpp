/*
 * Turns the stored missions record and the collect reply into entities for the views.
 * `MissionsService` reads the user data and posts the collect; `MissionsManager` maps the results
 * and keeps no state of its own, so each call reads the record afresh. A collect does not return
 * the new list: callers ask for it separately.
 */
#include "missions/missions_manager.h"

#include <algorithm>

namespace missions {
namespace {

constexpr char kCollectPath[] = "games-slots/user/collect-mission-bonus";

// A status that is not listed here counts as `Done`, so it also counts towards `IsAllCompleted`.
MissionStatusType StatusOf(const MissionDto& mission) {
  if (mission.status == "active") return MissionStatusType::Active;
  if (mission.status == "pending") return MissionStatusType::Pending;
  if (mission.status == "to_collect") return MissionStatusType::ToCollect;
  return MissionStatusType::Done;
}

}  // namespace

bool MissionsViewEntity::IsAllCompleted() const {
  return std::ranges::all_of(missions, [](const auto& each) { return each.statusType == MissionStatusType::Done; });
}

Task<MissionsActionDataDto> MissionsService::TryToCollect() {
  const auto result = co_await actions->Post<MissionsActionDataDto>(kCollectPath);
  // A failed request becomes a reply with its error and the defaults, `success` false and zero
  // coins, so callers need only check `success`.
  co_return result.value_or(MissionsActionDataDto{.errors = {result.error}});
}

Task<MissionsDto> MissionsService::GetMissionsDto() {
  // An expired countdown asks again as soon as it is restarted. Without this wait that would never return.
  co_await NextFrame();
  co_return userDataStorage->DataOrEmpty()->missions;
}

Task<MissionsViewEntity> MissionsManager::GetMissionsViewEntity() {
  const MissionsDto period = co_await service->GetMissionsDto();
  MissionsViewEntity entity{.endAt = period.endAt};
  for (const MissionDto& mission : period.list) {
    // The percentage becomes a fraction: 45 gives 0.45, and 120 gives 1.2.
    entity.missions.push_back({.reward = Make<CoinsReward>(mission.amount),
                               .title = mission.title,
                               .progressText = mission.progressTitle,
                               .progressValue = static_cast<float>(mission.progressPercent) / 100,
                               .statusType = StatusOf(mission)});
  }
  co_return entity;
}

Task<MissionsSuccessViewEntity> MissionsManager::TryToCollect() {
  const MissionsActionDataDto reply = co_await service->TryToCollect();
  // The reply's `errors` stop here; callers learn only whether the collect succeeded.
  co_return {.reward = Make<CoinsReward>(reply.coins), .isSuccess = reply.success};
}

Task<MissionsButtonViewEntity> MissionsManager::GetButtonViewData() {
  const MissionsDto period = co_await service->GetMissionsDto();
  // `StatusOf` is applied to each mission before comparing, so the badge and the list judge
  // readiness by the same rule.
  const auto ready = std::ranges::count(period.list, MissionStatusType::ToCollect, StatusOf);
  co_return {.NotificationsAmount = static_cast<int32_t>(ready), .EndAt = period.endAt};
}

}  // namespace missions
