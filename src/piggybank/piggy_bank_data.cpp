/*
 * Fetches the pot's figures over the event bus, formats them for display and passes purchases on
 * to the payment worker; the manager does the formatting and reaches the bus and the store only
 * through the service.
 */
#include "piggybank/piggy_bank_data.h"

#include "core/payments/purchase_flow.h"
#include "platform/text/format.h"

namespace piggybank {

PiggyBankService::PiggyBankService(Ref<IEventBus> eventBus, Ref<IPaymentWorker> paymentWorker,
                                   Ref<IAppDebugProvider> appDebugProvider)
    : eventBus(std::move(eventBus)),
      paymentWorker(std::move(paymentWorker)),
      appDebugProvider(std::move(appDebugProvider)) {}

Task<contracts::GetPiggyBankOfferResponse> PiggyBankService::GetPiggyBankOfferResponse() {
  // Nothing is cached, so two calls can give different figures while the pot grows.
  return eventBus->FireAsync(GetPiggyBankOfferRequest{});
}

Task<bool> PiggyBankService::TryPurchaseItem(std::string sku, std::string place) {
  return PurchaseIfInitialized(*paymentWorker, *appDebugProvider, "PiggyBankService", std::move(sku), std::move(place));
}

Task<PiggyBankPaymentItemViewEntity> PiggyBankManager::GetPiggyBankPaymentItemViewEntity() {
  const auto offer = co_await service->GetPiggyBankOfferResponse();
  // The texts are for display only; code that compares pots reads the amount from Reward. A prize
  // of 2500 with a maximum of 10000 gives the text "<sprite=0> 2,500" and a quarter-full bar.
  co_return {.SkuId = offer.SkuId,
             .Price = Format("${0}", offer.Price),
             .Prize = Format("<sprite=0> {0:n0}", offer.Prize),
             .Reward = Make<CoinsReward>(offer.Prize),
             .ProgressBarFilling = Fraction(offer.Prize, offer.MaxPiggyBank)};
}

Task<bool> PiggyBankManager::TryPurchaseItem(std::string skuId, std::string place) {
  return service->TryPurchaseItem(std::move(skuId), std::move(place));
}

}  // namespace piggybank
