#pragma once

#include "contracts/lobby/external_button.h"
#include "contracts/prelude.h"

namespace contracts {

/// Answered once the lobby is on screen.
struct LoadLobbyModuleRequest : EventBusRequest<DummyResponse> {
  std::string LoadFromModuleName;  // "Preloader" at start-up, otherwise the screen that is being left
};

/// The player's data has changed while the lobby shows.
struct OnRefreshLobbySignal : SignalBase {};

struct OnLobbyMachineButtonPressedSignal : SignalBase {
  std::string SlotName;
  std::string SlotId;
};

struct GetLobbyDataResponse {
  bool IsHourlyBonusAvailable = false;
  uint64_t HourlyBonusAvailableAt = 0;  // Unix seconds
  int HourlyBonusNextPrizeNumber = 0;
  std::string HourlyBonusType;
  std::vector<LobbyExternalButtonDto> LobbyButtonsDto;
  std::vector<LobbyExternalButtonDto> LobbyBannersDto;
};

struct GetLobbyDataRequest : EventBusRequest<GetLobbyDataResponse> {};

struct GetExternalButtonResponse {
  Handle<Node> InstantiatedObject;  // empty if the module offers none
};

/// Asks the module that owns `ButtonId` to create its button or banner.
struct GetExternalButtonRequest : EventBusRequest<GetExternalButtonResponse> {
  platform::CancellationToken CancellationToken;
  std::string ButtonId;
};

/// What is present replaces the lobby's own background and music.
struct GetExternalLobbyUIResponse {
  Ref<Sprite> externalBackground;
  Ref<AudioClip> externalMusic;
};

struct GetExternalLobbyUIRequest : EventBusRequest<GetExternalLobbyUIResponse> {
  CancellationToken ct;
};

enum class LobbyButtonTypes { Shop, Promotion, TimeBonus, Missions, SpecialOffers, Bonuses, SpinWin };

struct LobbyButtonPressedRequest : EventBusRequest<DummyResponse> {
  LobbyButtonTypes ButtonType = LobbyButtonTypes::Shop;
};

inline constexpr char kLobbySceneName[] = "LobbyScene";

void DeclareLobbyMessages(SignalBus& bus);

}  // namespace contracts
