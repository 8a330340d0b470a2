/*
 * Talks to the backend for one slot and keeps what its replies say in session storages. A request
 * is posted, IsUsable checks the reply with the matching FindFault, and only then are the storages
 * written, provided that this slot is still the open one. GetSlotStateDto combines those storages
 * with the user data, so it needs no request of its own. A refused reply leaves the slot's
 * storages as they were. Missions, the hourly bonus and the piggy bank are read straight from the
 * user data.
 */
#include "slot/model/slot_service.h"

#include <algorithm>

namespace slot {
namespace {

constexpr char kSlotInfoPath[] = "games-slots/slot/get-slot-info";
// Compared with the reply's error as a whole, so it must equal the text that the backend actions
// report.
constexpr char kUnknownPathError[] = "HTTP 404";

// True if both grids have the same number of reels and the same number of rows on each. The icons
// do not matter, and two empty grids match.
bool HaveOneShape(const Grid& first, const Grid& second) {
  return std::ranges::equal(first, second, [](const auto& a, const auto& b) { return a.size() == b.size(); });
}

/// Why a reply cannot be shown; null if it can.
const char* FindFault(const GetSlotStateBackendResponseDto& state) {
  // GetSlotBackendStateDto reads the bet through both pointers, so neither may be null. bonusGame
  // is not tested, because a null one is allowed.
  if (!state.freeSpinData) return "the reply has no freeSpinData";
  if (!state.prevSpin) return "the reply has no prevSpin";
  return nullptr;
}

// Checks what later code takes for granted. Screens are measured against screenElements, so that
// one must not be empty: otherwise an empty grid would count as fitting.
const char* FindFault(const SlotSpinActionDataDto& spin) {
  const auto fits = [&](const Grid& grid) { return HaveOneShape(grid, spin.screenElements); };
  // For grids that the backend may leave out, which then arrive empty.
  const auto fitsIfPresent = [&](const Grid& grid) { return grid.empty() || fits(grid); };

  if (spin.screenElements.empty()) return "the reply has no screenElements";
  if (!fitsIfPresent(spin.screenCalculationElements)) return "the reply's screens differ in shape";
  if (!spin.winLines) return "the reply has no winLines";
  for (const WinLineDto& line : *spin.winLines) {
    if (!line.winLineIconsPositions) return "a win line has no winLineIconsPositions";
  }
  // With the flag set, the bonus screen is required, so it is tested with fits and an empty one is
  // refused.
  if (spin.isBonusRespin && !(spin.bonusRespinReelIds && fits(spin.bonusRespinScreenElements))) {
    return "the bonus re-spin lacks its reels or its screen";
  }
  // The list is checked even when the flag is off, and an absent one gives no rounds. The count
  // includes the reel itself, so more than 1 means a repeat. With five reels {0, 4} passes, while
  // {0, 0} and {5} fail.
  for (const int reel : spin.bonusRespinReelIds.value_or(std::vector<int>())) {
    const bool exists = reel >= 0 && reel < std::ssize(spin.screenElements);
    if (!exists || std::ranges::count(*spin.bonusRespinReelIds, reel) > 1)
      return "the bonus re-spin lists a wrong reel";
  }
  // Each re-spin must bring a full screen, but may leave out its frozen cells.
  for (const SpinResults& reSpin : spin.spins) {
    if (!fits(reSpin.screenElements) || !fitsIfPresent(reSpin.frozenElements)) return "a re-spin lacks its screen";
  }
  return nullptr;
}

// Leaves bonusGame null. GetSlotStateDto adds it from its storage.
SlotDto ToSlotDto(const GameDto& game) {
  return {.id = game.id,
          .name = game.name,
          .misUserLevel = game.minUserLevel,
          .available = game.available,
          .freeSpinAmount = game.freeSpinAmount,
          .freeSpinBet = game.freeSpinBet,
          .bonusBarLevel = game.bonusBarLevel,
          .bonusBarValue = game.bonusBarValue,
          .bonusBarMax = game.bonusBarMax,
          .minBet = game.minBet,
          .maxBet = game.maxBet,
          .bets = game.availableBets,
          .jackpotMultipliersDto = game.jackpotMultipliers};
}

}  // namespace

// Copies just the id out of the opened slot, which can be injected only while a visit's objects
// are being made.
SlotService::SlotService(const OpenedSlot& slot, Ref<BackendActions> actions, Ref<IFormBuilder> formBuilder,
                         Ref<IAppDebugProvider> debug, Ref<ISessionStorage<AppInfoDto>> appInfoStorage,
                         Ref<IBackendAppInfoManager> appInfoManager, Ref<ISessionStorage<UserDataDto>> userDataStorage,
                         Ref<ISessionStorage<SessionUserState>> userStateStorage,
                         Ref<ISessionStorage<FreeSpinsDataDto>> freeSpinsStorage,
                         Ref<ISessionStorage<PrevSpinState>> prevSpinStorage,
                         Ref<ISessionStorage<SlotDto::BonusGame>> bonusGameStorage)
    : slotId(slot->SlotId),
      actions(std::move(actions)),
      formBuilder(std::move(formBuilder)),
      debug(std::move(debug)),
      appInfoStorage(std::move(appInfoStorage)),
      appInfoManager(std::move(appInfoManager)),
      userDataStorage(std::move(userDataStorage)),
      userStateStorage(std::move(userStateStorage)),
      freeSpinsStorage(std::move(freeSpinsStorage)),
      prevSpinStorage(std::move(prevSpinStorage)),
      bonusGameStorage(std::move(bonusGameStorage)) {}

Task<std::optional<GetSlotStateDtoResponse>> SlotService::GetSlotStateDto() {
  const auto userData = userDataStorage->DataOrEmpty();
  // Points into userData, which therefore has to stay alive until the state is built.
  const GameDto* game = userData->games.Find(slotId);
  if (!game) {
    debug->LogError(AppDebugProviderChannels::SLOTS, "The user data has no slot " + slotId);
    co_return std::nullopt;
  }

  // The bet is left at 0 here, and only GetSlotBackendStateDto fills it. The series starts from
  // the game's own counters, with a win of 0, in case the stored one is not used.
  GetSlotStateDtoResponse state{
      .slotDto = ToSlotDto(*game),
      .coinsAmount = userData->balances.coin.value,
      .level = userData->level.level,
      .levelXp = userData->level.levelXp,
      .nextLevelXp = userData->level.nextLevelXp,
      .freeSpinsDataDto = {.bet = game->freeSpinBet, .remainingFSAmount = game->freeSpinAmount},
      .prevSessionScreenElements = prevSpinStorage->DataOrEmpty()->screenCalculationElements};
  // The game's free spins switch the spin button off, so a record that lacks them would leave nobody to play them.
  const auto series = freeSpinsStorage->Data();
  // The stored series wins unless it is used up while the game still has spins. Stored 0 against
  // the game's 5 keeps the 5, while stored 0 against 0 takes the stored series with its winAmount.
  if (series && (series->remainingFSAmount > 0 || game->freeSpinAmount <= 0)) state.freeSpinsDataDto = *series;
  state.slotDto.bonusGame = bonusGameStorage->Data();
  co_return state;
}

Task<std::optional<GetSlotStateDtoResponse>> SlotService::GetSlotBackendStateDto() {
  const GetSlotStateBackendRequestDto request{.appPublicId = AppPublicId(), .subGamePublicId = slotId};
  const auto reply = co_await actions->PostJson<GetSlotStateBackendResponseDto>(kSlotInfoPath, request);
  if (!IsUsable(kSlotInfoPath, reply)) co_return std::nullopt;

  if (OwnsStorages()) {
    freeSpinsStorage->UpdateStorage(reply->freeSpinData);
    prevSpinStorage->UpdateStorage(reply->prevSpin);
    bonusGameStorage->UpdateStorage(reply->bonusGame);
  }
  // Must follow the updates above, since it reads the same storages.
  auto state = co_await GetSlotStateDto();
  // The free-spin bet goes before the last spin's: 100 and 50 give 100, 0 and 50 give 50.
  if (state) state->bet = reply->freeSpinData->bet != 0 ? reply->freeSpinData->bet : reply->prevSpin->bet;
  co_return state;
}

Task<std::optional<DataDto<SlotSpinActionDataDto>>> SlotService::Spin(SlotSpinEntity spinEntity) {
  // Kept for the whole call, because api points into it.
  const auto appInfo = appInfoStorage->DataOrEmpty();
  const SlotApiInfoDto* api = appInfo->backendApiInfo.FindSlot(slotId);
  // The spin path differs from the slot info path in that it comes from the app info. Without it
  // no request is sent.
  if (!api || api->spinUrl.empty()) {
    actions->LogFailure("", "the app info has no spin path for the slot " + slotId);
    appInfoManager->RefreshAppInfo().Detach();  // or no spin would work until the next start
    co_return std::nullopt;
  }

  const SpinBackendRequest request{.appPublicId = AppPublicId(),
                                   .bet = spinEntity.bet,
                                   .betBalanceType = spinEntity.betBalanceType,
                                   .isAutoSpin = spinEntity.isAutoSpin,
                                   .subGamePublicId = slotId};
  const auto reply = co_await actions->PostJson<SlotSpinActionDataDto>(api->spinUrl, request);
  // The backend does not know the path, so the app info may be out of date. The refresh is not
  // awaited: this spin still fails, and a later one can pick up a new path.
  if (reply.error == kUnknownPathError) appInfoManager->RefreshAppInfo().Detach();
  if (!IsUsable(api->spinUrl, reply)) co_return std::nullopt;

  // The next state takes its series and its opening screen from these two records. The bonus
  // game's storage is not touched by a spin.
  if (OwnsStorages()) {
    freeSpinsStorage->UpdateStorage(reply->freeSpinsDataDto);
    prevSpinStorage->UpdateStorage(
        Make<PrevSpinState>(PrevSpinState{reply->bet, reply->screenElements, reply->screenCalculationElements}));
  }
  co_return DataDto<SlotSpinActionDataDto>{*reply, reply.userData};
}

// Takes the first mission in list order that is active or waiting to be collected. availableAt is
// the end of the whole set, and it is given even when no mission qualifies and isAvailable stays
// false.
Task<SlotMissionsDataDto> SlotService::GetMissionsDto() {
  const auto userData = userDataStorage->DataOrEmpty();
  const MissionsDto& missions = userData->missions;
  for (const MissionDto& mission : missions.list) {
    if (mission.status != "active" && mission.status != "to_collect") continue;
    co_return {true, missions.endAt, static_cast<float>(mission.progressPercent), mission.title};
  }
  co_return {.availableAt = missions.endAt};
}

Task<SlotHourlyBonusDataDto> SlotService::GetHourlyBonusDto() {
  // Copied, because the result of DataOrEmpty is a temporary and a reference into it could outlive
  // its data.
  const HourlyCoinsDto hourly = userDataStorage->DataOrEmpty()->freeCoins.hourly;
  co_return {hourly.isAvailable, hourly.availableAt, hourly.type, hourly.amount};
}

Task<SlotPiggyBankDataDto> SlotService::GetPiggyBankDataDto() {
  const PiggyBankDto bank = userDataStorage->DataOrEmpty()->piggyBank;
  co_return {static_cast<float>(bank.amount), static_cast<float>(bank.maxPiggyBank)};
}

// The order of the tests matters, as each relies on the one before: the request succeeded, user
// data came, it names this slot, and the record passes the FindFault chosen by T. A failed request
// returns false without a log entry from here.
template <class T>
bool SlotService::IsUsable(const std::string& path, const ActionResult<T>& reply) const {
  if (!reply) return false;
  const char* fault = !reply.userData                       ? "the reply has no userData"
                      : !reply.userData->games.Find(slotId) ? "the reply's userData lacks the slot"
                                                            : FindFault(*reply);
  if (fault) actions->LogFailure(path, fault);
  return !fault;
}

// All slots share the storages, and a reply may come after the player has opened another.
bool SlotService::OwnsStorages() const {
  return userStateStorage->DataOrEmpty()->LastOpenedSlotId == slotId;
}

// Takes the id from the form builder's default body, or gives an empty text if the body has none.
// The body is held in a local because id points into it.
std::string SlotService::AppPublicId() const {
  const TextPairs body = formBuilder->GetDefaultBody();
  const std::string* id = FindValue(body, "appPublicId");
  return id ? *id : "";
}

}  // namespace slot
