/*
 * Tells other modules whether a special offer runs, where its button and banner go, and which
 * objects to show there. The config is asked for first; its two entries reach the lobby only if
 * the offer is available.
 */
#pragma once

#include "contracts/lobby/external_button.h"
#include "contracts/prelude.h"
#include "core/rewards/rewards.h"

namespace contracts {

struct GetSpecialOfferConfigResponse {
  using SpecialOfferButton = LobbyExternalButtonDto;

  bool IsAvailable = false;
  // Button and banner are independent: either may be missing while the offer is available.
  std::optional<SpecialOfferButton> LobbyButton;
  std::optional<SpecialOfferButton> BannerButton;
};

struct GetSpecialOfferConfigRequest : EventBusRequest<GetSpecialOfferConfigResponse> {
  platform::CancellationToken CancellationToken;
};

struct GetSpecialOfferButtonResponse {
  Handle<Node> button;
};

struct GetSpecialOfferButtonRequest : EventBusRequest<GetSpecialOfferButtonResponse> {
  platform::CancellationToken CancellationToken;
};

struct GetSpecialOfferBannerResponse {
  // Named differently from the button's answer, which does not matter to the lobby route: it
  // unpacks the single member by position.
  Handle<Node> banner;
};

struct GetSpecialOfferBannerRequest : EventBusRequest<GetSpecialOfferBannerResponse> {
  platform::CancellationToken CancellationToken;
};

/// Opens the running offer, if there is one.
struct SpecialOfferPopupShouldBeOpenSignal : SignalBase {};

struct OnBuySpecialOfferClickSignal : SignalBase {
  std::string Sku;
  std::string Place;
  core::Rewards Rewards;
};

void DeclareSpecialOfferMessages(SignalBus& bus);

}  // namespace contracts
