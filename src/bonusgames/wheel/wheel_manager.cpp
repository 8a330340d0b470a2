/*
 * Fetches the state and the picks of a wheel game and turns them into view records. The service
 * logs a failed request and gives nothing; the manager turns that, and a reply with errors, into
 * null. The wheel's layout comes from a table in this source, not from a reply, so the sector
 * index that the backend sends has a meaning only against that table.
 */
#include "bonusgames/wheel/wheel_manager.h"

#include <array>

namespace bonusgames {
namespace {

/// A record with nothing but the wheel's layout, which the backend knows and never sends.
Ref<SpinTheWheelViewEntity> GetMockWheelViewEntity() {
  // The position is the sector's index, and its parity gives the colour: offset 4 is the blue 10,
  // offset 7 the red 10. Reordering the table changes what the wheel shows for a given offset. The
  // even count keeps the colours alternating where the last sector meets the first.
  constexpr std::array<uint64_t, 8> kMultipliers = {2, 8, 4, 2, 10, 4, 8, 10};
  const auto entity = Make<SpinTheWheelViewEntity>();
  for (int index = 0; index < std::ssize(kMultipliers); ++index) {
    entity->ViewConfig.SectorsBalance.push_back(
        {index, index % 2 == 0 ? "blue" : "red", Make<MultiplierReward>(kMultipliers[index])});
  }
  return entity;
}

// For accepted replies only, since it marks the record as a success. The result fields keep their
// defaults (not finished, sector 0, no win) until `SelectItem` fills them.
Ref<SpinTheWheelViewEntity> RunningGame(std::string bonusGameId, std::string innerId, int totalMultiplier) {
  const auto entity = GetMockWheelViewEntity();
  entity->BonusGameId = std::move(bonusGameId);
  entity->BonusGameInnerId = std::move(innerId);
  entity->TotalMultiplier = totalMultiplier;
  entity->IsSuccess = true;
  return entity;
}

}  // namespace

Task<std::optional<GetBonusGameStateDto>> SpinTheWheelService::GetBonusGameState(std::string bonusGameId) {
  // The url is looked up inside the `try` as well, so an exception from the lookup also ends as a
  // logged failure.
  try {
    const auto state = co_await Post<GetBonusGameStateDto>(GetBonusGameStateUrl(bonusGameId), bonusGameId);
    if (!state) throw std::runtime_error(state.error);
    // A reply with errors may lack the status, because the manager refuses it anyway. Without
    // errors the status is required: `GetViewEntity` reads it with `value()`.
    if (state->errors.empty() && !state->recoveryStatus) throw std::runtime_error("the reply has no bonusGameStatus");
    co_return state;
  } catch (const std::exception& error) {
    actions->LogFailure("for get bonus game state bonusGameId = " + bonusGameId, error.what());
    co_return std::nullopt;
  }
}

Task<std::optional<SelectItemBonusGameDto>> SpinTheWheelService::SelectItem(std::string bonusGameId,
                                                                            std::string bonusGameInnerId,
                                                                            std::string item) {
  try {
    // The field "bonusGameId" carries the id of the running game, while the parameter of that name
    // is the slot's id and serves to find the url.
    const TextPairs fields{{"color", item}, {"bonusGameId", bonusGameInnerId}};
    const std::string url = SelectItemBonusGameStateUrl(bonusGameId);
    const auto selected = co_await Post<SelectItemBonusGameDto>(url, bonusGameId, fields);
    if (!selected) throw std::runtime_error(selected.error);
    co_return selected;
  } catch (const std::exception& error) {
    actions->LogFailure("for select bonus game item bonusGameId = " + bonusGameId, error.what());
    co_return std::nullopt;
  }
}

std::string SpinTheWheelService::GetBonusGameStateUrl(const std::string& bonusGameId) const {
  return FindUrl(bonusGameId, &WheelBonusGameApiInfoDto::getUrl, "Get url not found for ");
}

std::string SpinTheWheelService::SelectItemBonusGameStateUrl(const std::string& bonusGameId) const {
  return FindUrl(bonusGameId, &WheelBonusGameApiInfoDto::selectUrl, "Set url not found for ");
}

Task<Ref<BonusGameViewEntityBase>> SpinTheWheelManager::GetViewEntity(std::string bonusGameId) {
  const auto state = co_await service->GetBonusGameState(bonusGameId);
  if (!state || !state->errors.empty()) co_return nullptr;
  // The first id is the slot's, the second that of the running game, which each later `SelectItem`
  // needs.
  co_return RunningGame(bonusGameId, state->bonusGameId, state->recoveryStatus.value().totalMultiplier);
}

Task<Ref<SpinTheWheelViewEntity>> SpinTheWheelManager::SelectItem(std::string bonusGameId, std::string innerBonusGameId,
                                                                  std::string selectedItem) {
  const auto selected = co_await service->SelectItem(bonusGameId, innerBonusGameId, selectedItem);
  if (!selected || !selected->errors.empty()) co_return nullptr;
  const auto entity = RunningGame(bonusGameId, innerBonusGameId, selected->totalMultiplier);
  // Any other status counts as a game that goes on.
  entity->IsFinished = selected->status == "finished";
  // Passed on without a range check; `StopWheelSpinning` deals with an index that is not on the
  // wheel.
  entity->WinSectorIndex = selected->sectorOffset;
  entity->WinAmount = selected->winAmount;
  co_return entity;
}

}  // namespace bonusgames
