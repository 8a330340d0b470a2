#pragma once

#include "contracts/inapp/messages.h"
#include "contracts/offers/messages.h"
#include "contracts/piggybank/messages.h"
#include "contracts/routes/proxy_installer.h"
#include "contracts/shop/messages.h"

namespace contracts {

/// The shop's questions about the daily coins and about what the puzzle adds to its products.
class PaymentModuleMessagingProxyInstaller final : public ProxyInstaller {
 public:
  void InstallBindings() override;

 private:
  Task<TryToCollectDailyCoinsResponse> HandleTryToCollectDailyCoinsRequest();
  GetDailyCoinsViewEntityResponse HandleGetDailyCoinsViewEntityRequest() const;
  Task<GetExternalShopUIResponse> HandleGetExternalShopUIRequest(GetExternalShopUIRequest request);
  Task<GetExternalRewardsResponse> HandleGetExternalRewardsRequest();
};

class PiggyBankModuleMessagingProxyInstaller final : public ProxyInstaller {
 public:
  void InstallBindings() override;

 private:
  GetPiggyBankOfferResponse HandleGetPiggyBankOfferRequest() const;
};

/// Special offers and in-app messages buy through the shop, and hear nothing of the outcome.
class SpecialOfferModuleMessagingProxyInstaller final : public ProxyInstaller {
 public:
  void InstallBindings() override;

 private:
  void HandlePurchaseSpecialOfferRequest(const OnBuySpecialOfferClickSignal& signal);
  void HandleOnBuySkuSignal(const OnBuySkuSignal& signal);
};

}  // namespace contracts
