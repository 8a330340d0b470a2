/*
 * Builds what the shop shows and passes purchases on to the store. PaymentManager asks
 * PaymentService for a ShopDto, which joins the stored offers with the daily coins and the extra
 * rewards that are requested over the event bus. The manager then merges the extras into the items
 * and sorts them by price. Purchases take the same path, from manager to service to payment
 * worker. The classes here keep no copy of the offers, so each call reads the user data anew.
 */
#include "shop/shop_data.h"

#include <algorithm>

#include "contracts/shop/messages.h"
#include "core/payments/purchase_flow.h"

namespace shop {
namespace {

constexpr std::string_view kChannel = "PaymentService";

/// The dearest offer is the best value, and the middle one the most popular. A single offer is the latter.
void AwardBadges(std::vector<PaymentDto>& payments) {
  if (payments.empty()) return;
  std::vector<PaymentDto*> byPrice;
  for (PaymentDto& payment : payments) byPrice.push_back(&payment);
  // Sorts pointers, so the badges land on the payments themselves while the list stays in the
  // backend's order.
  std::ranges::stable_sort(byPrice, std::greater(), &PaymentDto::Price);
  byPrice.front()->CurrentType = PaymentType::BestValue;
  // Written after the best value, so it wins for a single offer, where both indexes are 0. Prices
  // of 10, 5 and 2 give index 1, the 5; four offers give index 2, the third dearest.
  byPrice[byPrice.size() / 2]->CurrentType = PaymentType::MostPopular;
}

}  // namespace

PaymentService::PaymentService(Ref<IEventBus> eventBus, Ref<IAppDebugProvider> appDebugProvider,
                               Ref<ISessionStorage<UserDataDto>> userDataStorage, Ref<IPaymentWorker> paymentWorker)
    : eventBus(std::move(eventBus)),
      appDebugProvider(std::move(appDebugProvider)),
      userDataStorage(std::move(userDataStorage)),
      paymentWorker(std::move(paymentWorker)) {}

Task<bool> PaymentService::TryPurchaseItem(std::string sku, std::string place) {
  return PurchaseIfInitialized(*paymentWorker, *appDebugProvider, kChannel, std::move(sku), std::move(place));
}

Task<ShopDto> PaymentService::GetShopDto() {
  auto user = userDataStorage->DataOrEmpty();
  std::vector<std::string> skus;
  // The ids are collected before the waits below, so an offer that first appears in the second
  // read is listed without extra rewards.
  for (const OfferDto& offer : user->offers.offers) skus.push_back(offer.skuId);

  ShopDto shop;
  shop.ShopDailyRewardDto = co_await GetDailyCoinsViewEntity();
  shop.ExtraRewards = co_await GetExternalRewards(std::move(skus), {});

  user = userDataStorage->DataOrEmpty();  // it may have been replaced meanwhile
  for (const OfferDto& offer : user->offers.offers) shop.PaymentDto.push_back(ToPayment(offer));
  if (shop.PaymentDto.empty()) appDebugProvider->LogWarning(kChannel, "The user data holds no offers");
  AwardBadges(shop.PaymentDto);
  co_return shop;
}

Task<ShopDailyRewardDto> PaymentService::GetDailyCoinsViewEntity() {
  const auto daily = co_await eventBus->FireAsync(GetDailyCoinsViewEntityRequest{});
  co_return {.Prize = Make<CoinsReward>(daily.Prize), .IsAvailable = daily.IsAvailable};
}

Task<std::map<std::string, Rewards>> PaymentService::GetExternalRewards(std::vector<std::string> skus,
                                                                        CancellationToken token) {
  const auto extras = co_await eventBus->FireAsync(GetExternalRewardsRequest{.Skus = skus, .CancellationToken = token});
  co_return extras.ExternalRewards;
}

PaymentDto PaymentService::ToPayment(const OfferDto& offer) const {
  PaymentDto payment{.Sku = offer.skuId, .Price = offer.price, .Name = offer.name, .OldPrize = offer.oldPrize};
  for (const PrizeDto& prize : offer.prize) {
    // Prizes with any other balance code are left out. An offer that ends up without coins is
    // still listed, with a warning in the log.
    if (prize.balanceCode == "coin") payment.Rewards.push_back(Make<CoinsReward>(prize.amount));
  }
  if (payment.Rewards.empty()) appDebugProvider->LogWarning(kChannel, "The offer " + offer.skuId + " has no coins");
  return payment;
}

Task<bool> PaymentManager::TryPurchaseItem(std::string sku, std::string place) {
  return paymentService->TryPurchaseItem(std::move(sku), std::move(place));
}

Task<ShopViewData> PaymentManager::GetShopViewData() {
  ShopDto shop = co_await paymentService->GetShopDto();
  std::vector<PaymentViewData> items;
  for (const PaymentDto& payment : shop.PaymentDto) {
    // Looking up the extras with operator[] gives an empty list for a product that has none, where
    // at() would throw.
    items.push_back({.Sku = payment.Sku,
                     .Price = payment.Price,
                     .Rewards = payment.Rewards,
                     .ExtraRewards = shop.ExtraRewards[payment.Sku],
                     .OldPrize = payment.OldPrize,
                     .IconId = payment.Name,
                     .CurrentType = payment.CurrentType});
  }
  // The badges were set earlier and move with their items. Items of equal price keep the backend's
  // order.
  std::ranges::stable_sort(items, std::greater(), &PaymentViewData::Price);
  co_return {.DailyRewardViewData = shop.ShopDailyRewardDto, .PaymentViewData = std::move(items)};
}

}  // namespace shop
