#pragma once

#include "contracts/lobby/external_button.h"
#include "contracts/prelude.h"
#include "core/panels/widget_messages.h"
#include "core/rewards/rewards.h"

namespace contracts {

struct GetMinigamesConfigResponse {
  using MinigamesButton = LobbyExternalButtonDto;

  bool IsMinigameAvailable = false;
  std::optional<MinigamesButton> LobbyButton;
  std::optional<MinigamesButton> BannerButton;
  std::map<std::string, Rewards> FeatureRewards;  // what the event adds to a product, by product id
};

struct GetMinigamesConfigRequest : EventBusRequest<GetMinigamesConfigResponse> {
  platform::CancellationToken CancellationToken;
};

struct GetMinigamesExternalUIResponse {
  bool IsMinigameAvailable = false;
  Ref<Sprite> Background;
  Ref<platform::AudioClip> AudioClip;
};

/// Asks for the event's background and music for "lobby" or "shop".
struct GetMinigamesExternalUIRequest : EventBusRequest<GetMinigamesExternalUIResponse> {
  std::string Place;
  platform::CancellationToken CancellationToken;
};

struct GetMinigameRewardResponse {
  Handle<Node> Reward;
};

/// Asks for an object that shows a puzzle reward.
struct GetMinigameRewardRequest : EventBusRequest<GetMinigameRewardResponse> {
  Ref<IReward> Reward;
  std::string Place;
  platform::CancellationToken CancellationToken;
};

struct GetMinigamesWidgetResponse {
  Handle<IWidgetView> Widget;
};

struct GetMinigamesWidgetRequest : EventBusRequest<GetMinigamesWidgetResponse> {
  platform::CancellationToken CancellationToken;
  std::string WidgetId;
  std::string Place;
};

struct GetMinigamesButtonResponse {
  Handle<Node> button;
};

struct GetMinigamesButtonRequest : EventBusRequest<GetMinigamesButtonResponse> {
  platform::CancellationToken CancellationToken;
};

struct GetMinigamesBannerResponse {
  Handle<Node> banner;
};

struct GetMinigamesBannerRequest : EventBusRequest<GetMinigamesBannerResponse> {
  platform::CancellationToken CancellationToken;
};

struct OpenMinigamesMainPopupRequest : EventBusRequest<DummyResponse> {};

/// Sent after a spin, which waits for the answer.
struct UpdateMinigamesDataRequest : EventBusRequest<DummyResponse> {};

// The two buttons of the puzzle's main popup that lead elsewhere.
struct OnShopButtonClickedSignal : SignalBase {};
struct OnSpecialOfferButtonClickedSignal : SignalBase {};

void DeclareMinigamesMessages(SignalBus& bus);

}  // namespace contracts
