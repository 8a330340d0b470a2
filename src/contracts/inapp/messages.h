/*
 * Carries the banners of in-app messages to the lobby, and their clicks to other modules. The
 * config answer lists each banner's place and id; sending that id back in
 * `GetInAppMessagesBannerRequest` gets the object to show.
 */
#pragma once

#include "contracts/prelude.h"
#include "core/rewards/rewards.h"

namespace contracts {

// Matches `LobbyExternalButtonDto` field by field; the lobby route copies one into the other.
struct InAppMessagingButtonEntity {
  int Index = 0;
  int Priority = 0;
  std::string ButtonId;
};

struct GetInAppMessagesConfigResponse {
  bool IsAvailable = false;
  // Counts only while `IsAvailable` is true; otherwise the lobby route skips the list.
  std::vector<InAppMessagingButtonEntity> BannerButtons;
};

struct GetInAppMessagesConfigRequest : EventBusRequest<GetInAppMessagesConfigResponse> {
  platform::CancellationToken CancellationToken;
};

struct GetInAppMessagesBannerResponse {
  Handle<Node> button;
};

struct GetInAppMessagesBannerRequest : EventBusRequest<GetInAppMessagesBannerResponse> {
  std::string ButtonId;  // any id that no other module owns
  platform::CancellationToken CancellationToken;
};

// The click actions of a message.
struct OpenShopSignal : SignalBase {};
struct OpenPuzzleSignal : SignalBase {};

struct OpenSlotSignal : SignalBase {
  std::string SlotId;
};

struct OnBuySkuSignal : SignalBase {
  std::string SkuId;
  core::Rewards Rewards;
};

void DeclareInAppMessagingMessages(SignalBus& bus);

}  // namespace contracts
