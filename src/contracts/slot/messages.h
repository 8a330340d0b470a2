#pragma once

#include "contracts/prelude.h"
#include "core/rewards/rewards.h"

namespace contracts {

struct SlotIdentificationsData {
  std::string SlotName;
  std::string SlotId;
};

struct OnSlotShouldBeOpenSignal : SignalBaseWithParameter<SlotIdentificationsData> {};

/// A slot's loading run has ended.
struct OnSlotLoadedSignal : SignalBase {};

struct OnPaytableShouldBeOpenSignal : SignalBase {};

/// The player wants the shop, from the no-money popup.
struct OnPaymentShouldBeOpenSignal : SignalBase {};

/// Prizes on their way back to the slot. An entry may be null.
struct SlotRewardResponse {
  core::Rewards Rewards;
};

struct CollectFromSlotHourlyBonusRequest : EventBusRequest<SlotRewardResponse> {};

struct CollectFromSlotMissionsRequest : EventBusRequest<SlotRewardResponse> {};

/// Answered when the game is over. The slot adds the prizes to the top panel.
struct OpenBonusGameAndWaitRequest : EventBusRequest<SlotRewardResponse> {
  std::string GameId;
};

struct LevelUpData {
  uint64_t Bonus = 0;
  bool BonusesIncreased = false;
  uint64_t NewMaxBet = 0;
  std::vector<std::string> NewSlots;  // ids
};

struct ShowLevelUpPopupRequest : EventBusRequest<DummyResponse>, LevelUpData {};

struct SlotShowRateUsPopupRequest : EventBusRequest<DummyResponse> {};

struct UpdateMinigamesFromSlotRequest : EventBusRequest<DummyResponse> {};

struct OpenLobbySceneFromSlotRequest : EventBusRequest<DummyResponse> {
  std::string SlotName;
  std::string SlotId;
};

/// Bases for a popup request of a slot's own. The present slots open theirs as every module does.
template <class TResponse>
struct AbstractOpenSlotsPopupRequest : EventBusRequest<TResponse> {
  Ref<Template> PopupTemplate;
  std::any PopupData;
  CancellationSource CancellationTokenSource;

 protected:
  AbstractOpenSlotsPopupRequest() = default;
};

struct AbstractOpenSlotsPopupResponse {
  Handle<Component> OpenedPopup;
  std::exception_ptr Exception;

 protected:
  AbstractOpenSlotsPopupResponse() = default;
};

void DeclareSlotMessages(SignalBus& bus);

}  // namespace contracts
