#pragma once

#include "contracts/prelude.h"
#include "core/rewards/rewards.h"

namespace contracts {

/// Answered once the shop shows.
struct PaymentPopupShouldBeOpenRequest : EventBusRequest<DummyResponse> {
  std::string Place;
};

struct OpenPaymentPopupResponse {
  Handle<Component> OpenedPopup;
  std::exception_ptr Exception;
};

/// Runs the shop's purchase flow for a product that another module offers.
struct TryToPurchaseItemRequest : EventBusRequest<DummyResponse> {
  std::string Sku;
  std::string Place;
  core::Rewards Rewards;
};

struct GetDailyCoinsViewEntityResponse {
  uint64_t Prize = 0;
  bool IsAvailable = false;
};

struct GetDailyCoinsViewEntityRequest : EventBusRequest<GetDailyCoinsViewEntityResponse> {};

struct TryToCollectDailyCoinsResponse {
  bool IsSuccess = false;
};

struct TryToCollectDailyCoinsRequest : EventBusRequest<TryToCollectDailyCoinsResponse> {};

struct GetPaymentsButtonResponse {
  Handle<Node> button;
};

struct GetPaymentsButtonRequest : EventBusRequest<GetPaymentsButtonResponse> {
  platform::CancellationToken CancellationToken;
};

struct GetPaymentsBannerResponse {
  Handle<Node> button;
};

struct GetPaymentsBannerRequest : EventBusRequest<GetPaymentsBannerResponse> {
  platform::CancellationToken CancellationToken;
};

struct GetExternalShopUIResponse {
  Ref<Sprite> ExternalBackground;
  std::vector<std::vector<Handle<Node>>> ExternalRewards;  // for each item, an object for each of its puzzle rewards
};

struct GetExternalShopUIRequest : EventBusRequest<GetExternalShopUIResponse> {
  std::vector<Rewards> ExternalRewards;  // one list for each item of the shop
  platform::CancellationToken CancellationToken;
};

struct GetExternalRewardsResponse {
  std::map<std::string, Rewards> ExternalRewards;  // by product id
};

/// Asks what other modules add to the shop's products. The answer may name products beyond `Skus`.
struct GetExternalRewardsRequest : EventBusRequest<GetExternalRewardsResponse> {
  std::vector<std::string> Skus;
  platform::CancellationToken CancellationToken;
};

void DeclareShopMessages(SignalBus& bus);

}  // namespace contracts
