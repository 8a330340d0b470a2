/*
 * Connects the slot with the modules around it: its requests are passed on, and the replies are
 * reshaped into what the slot expects. Prizes of the hourly bonus, the missions and the bonus
 * games all come back as a `SlotRewardResponse`. The level-up route completes the request with
 * data from the player's record before the popup opens. The pay table and the try-it button go the
 * other way, towards the slot.
 */
#include "contracts/routes/slot_routes.h"

#include "contracts/bonusgames/messages.h"
#include "contracts/lobby/messages.h"
#include "contracts/missions/messages.h"
#include "contracts/places.h"
#include "contracts/puzzle/messages.h"
#include "contracts/rateus/messages.h"
#include "contracts/settings/messages.h"
#include "contracts/timebonuses/messages.h"
#include "core/providers/debug_provider.h"

namespace contracts {

void SlotModuleMessagingProxyInstaller::InstallBindings() {
  // The lobby is told only the name of the slot being left; `SlotId` is not passed on. The
  // returned task makes the slot's request last as long as the loading.
  eventBus->Serve<OpenLobbySceneFromSlotRequest>(this, [this](const OpenLobbySceneFromSlotRequest& request) {
    return eventBus->FireAsync(LoadLobbyModuleRequest{.LoadFromModuleName = request.SlotName});
  });
  eventBus->Subscribe<OnPaymentShouldBeOpenSignal>(this, [this] { OpenShop(Places::kSlot).Detach(); });
  eventBus->Serve<CollectFromSlotHourlyBonusRequest>(this, &SlotModuleMessagingProxyInstaller::CollectHourlyBonus);
  eventBus->Serve<CollectFromSlotMissionsRequest>(this, &SlotModuleMessagingProxyInstaller::CollectMission);
  eventBus->Serve<UpdateMinigamesFromSlotRequest>(this,
                                                  [this] { return eventBus->FireAsync(UpdateMinigamesDataRequest{}); });
  eventBus->Serve<SlotShowRateUsPopupRequest>(this, [this] { return eventBus->FireAsync(ShowRateUsPopupRequest{}); });
}

Task<SlotRewardResponse> SlotModuleMessagingProxyInstaller::CollectHourlyBonus() {
  const auto collected = co_await eventBus->FireAsync(CollectHourlyBonusRequest{});
  co_return {.Rewards = collected.Rewards};
}

// A mission gives a single reward, wrapped here into a list of one. If that reward is null, the
// list still has one entry, so readers must check the entry and not just the size.
Task<SlotRewardResponse> SlotModuleMessagingProxyInstaller::CollectMission() {
  const auto collected = co_await eventBus->FireAsync(CollectMissionRequest{});
  co_return {.Rewards = {collected.Reward}};
}

void NewLevelModuleMessagingProxyInstaller::InstallBindings() {
  using Self = NewLevelModuleMessagingProxyInstaller;
  eventBus->Subscribe<OnTryItButtonPressedSignal>(this, &Self::HandleOnTryItButtonPressedSignal);
  eventBus->Serve<ShowLevelUpPopupRequest>(this, &Self::HandleShowLevelUpPopupRequest);
}

void NewLevelModuleMessagingProxyInstaller::HandleOnTryItButtonPressedSignal(const OnTryItButtonPressedSignal& signal) {
  eventBus->Fire(OnSlotShouldBeOpenSignal{SlotIdentificationsData{signal.SlotName, signal.SlotId}});
}

// The request carries no level, so the level shown is the one in the stored record at this moment.
Task<> NewLevelModuleMessagingProxyInstaller::HandleShowLevelUpPopupRequest(ShowLevelUpPopupRequest request) {
  const auto userData = UserData();
  LevelUpEntity entity{.Level = userData->level.level,
                       .Bonus = request.Bonus,
                       .BonusesIncreased = request.BonusesIncreased,
                       .NewMaxBet = request.NewMaxBet};
  // Only the first new slot is shown: for the ids "a" and "b", just "a" is looked up. The check
  // for an empty list must come before `front()`, which is undefined on an empty vector. With no
  // new slot, or one that the record doesn't know, the entity's slot name and id keep their
  // defaults.
  if (const GameDto* newSlot = request.NewSlots.empty() ? nullptr : userData->games.Find(request.NewSlots.front())) {
    entity.NewSlotName = newSlot->name;
    entity.NewSlotId = newSlot->id;
  }
  // Awaited, so the slot's level-up step continues only after the popup's request is answered.
  co_await eventBus->FireAsync(LevelUpPopupShouldBeOpenRequest{.Entity = entity});
}

void BonusGamesMessagingProxyInstaller::InstallBindings() {
  eventBus->Serve<OpenBonusGameAndWaitRequest>(this, &BonusGamesMessagingProxyInstaller::OpenBonusGameAndWaitHandler);
}

// Waits until the bonus game is answered, then hands over its prizes. A failure is logged and
// becomes an empty list, so the slot goes on without a prize.
Task<SlotRewardResponse> BonusGamesMessagingProxyInstaller::OpenBonusGameAndWaitHandler(
    OpenBonusGameAndWaitRequest request) {
  try {
    const auto won = co_await eventBus->FireAsync(ShowBonusGameRequest{.BonusGameContext = {request.GameId}});
    co_return {.Rewards = won.Rewards};
  } catch (const std::exception& error) {
    container->Resolve<IAppDebugProvider>()->LogError(error.what());
    co_return {};
  }
}

void SettingsModuleMessagingProxyInstaller::InstallBindings() {
  eventBus->Subscribe<OnPaytableButtonClickedSignal>(this, [this] { eventBus->Fire(OnPaytableShouldBeOpenSignal{}); });
}

}  // namespace contracts
