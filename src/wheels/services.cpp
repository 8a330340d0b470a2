/*
 * Fetches a wheel's config and posts its spins, and reads balances and the royal offer from the
 * stored user data. Failures of the two requests come back inside the records, so callers look at
 * `errors` or at missing wedges. The reads from storage first wait within or past the frame, so
 * that they see what was stored meanwhile.
 */
#include "wheels/services.h"
#include "core/payments/purchase_flow.h"

namespace wheels {

Task<WheelOfFortuneConfigActionDataDto> BaseWheelOfFortuneService::GetWheelOfFortuneConfigDto() {
  const auto result = co_await actions->Fetch<WheelOfFortuneConfigActionDataDto>(GetConfigEndpoint());
  co_return result.value_or(WheelOfFortuneConfigActionDataDto{.errors = {result.error}});
}

Task<WheelOFFortuneCollectActionDataDto> BaseWheelOfFortuneService::TryToCollect() {
  const auto result = co_await actions->Post<WheelOFFortuneCollectActionDataDto>(CollectEndpoint());
  if (!result) co_return {.errors = std::vector{result.error}};

  // A refusal may come without balances. So `["x"]` alone is passed on, and `[]` with both
  // balances is a success, but `[]` with one balance, or no list at all, becomes an error below.
  const bool isRefused = result->errors && !result->errors->empty();
  if (isRefused || (result->errors && result->balancesBefore && result->balancesAfter)) co_return *result;
  const std::string error = "The reply lacks its errors or its balances";
  // The request itself went through, so the incomplete reply is logged here.
  actions->LogFailure(CollectEndpoint(), error);
  co_return {.errors = std::vector{error}};
}

Task<BalancesDto> BaseWheelOfFortuneService::GetUserBalance() {
  co_await EndOfFrame();
  co_return storage->DataOrEmpty()->balances;
}

RoyalWheelOfFortuneService::RoyalWheelOfFortuneService(Ref<BackendActions> actions,
                                                       Ref<ISessionStorage<UserDataDto>> storage,
                                                       Ref<IPaymentWorker> paymentWorker, Ref<IAppDebugProvider> debug)
    : BaseWheelOfFortuneService(std::move(actions), std::move(storage)),
      paymentWorker(std::move(paymentWorker)),
      debug(std::move(debug)) {}

Task<bool> RoyalWheelOfFortuneService::TryPurchaseSpin(std::string place) {
  // The product is looked up at the moment of the call, in the same stored `wheelPremium` that
  // gives the offer its price.
  return PurchaseIfInitialized(*paymentWorker, *debug, "RoyalWheelOfFortuneService",
                               storage->DataOrEmpty()->wheelPremium.skuId, std::move(place));
}

Task<RoyalWheelOfFortuneInitializeDto> RoyalWheelOfFortuneService::GetInitializeDto() {
  co_await NextFrame();
  const auto user = storage->DataOrEmpty();
  // Bought spins are a balance, while the spins still on sale are part of the offer: a balance of
  // 1 and an amount of 3 mean one spin waiting and three to buy.
  co_return {.boughtSpins = static_cast<int>(user->balances.wheel_premium.value),
             .availableSpins = user->wheelPremium.amount,
             .price = user->wheelPremium.price};
}

}  // namespace wheels
