/*
 * Answers the shop's questions from the player's record and from the puzzle, and sends the
 * purchases of other offers to the shop. Daily coins are read from the record but collected
 * through a request of their own. The piggy bank's offer is built from the record alone. Special
 * offers and in-app messages both end in a `TryToPurchaseItemRequest`.
 */
#include "contracts/routes/shop_routes.h"

#include "contracts/places.h"
#include "contracts/puzzle/messages.h"
#include "contracts/timebonuses/messages.h"

namespace contracts {

void PaymentModuleMessagingProxyInstaller::InstallBindings() {
  using Self = PaymentModuleMessagingProxyInstaller;
  eventBus->Serve<TryToCollectDailyCoinsRequest>(this, &Self::HandleTryToCollectDailyCoinsRequest);
  eventBus->Serve<GetDailyCoinsViewEntityRequest>(this, &Self::HandleGetDailyCoinsViewEntityRequest);
  eventBus->Serve<GetExternalShopUIRequest>(this, &Self::HandleGetExternalShopUIRequest);
  eventBus->Serve<GetExternalRewardsRequest>(this, &Self::HandleGetExternalRewardsRequest);
}

Task<TryToCollectDailyCoinsResponse> PaymentModuleMessagingProxyInstaller::HandleTryToCollectDailyCoinsRequest() {
  const auto collected = co_await eventBus->FireAsync(CollectDailyCoinsRequest{});
  co_return {.IsSuccess = collected.IsSuccess};
}

// Reads the stored record and asks no other module, so the answer is as fresh as the last stored
// data.
GetDailyCoinsViewEntityResponse PaymentModuleMessagingProxyInstaller::HandleGetDailyCoinsViewEntityRequest() const {
  const DailyCoinsDto daily = UserData()->freeCoins.daily;
  return {.Prize = daily.amount, .IsAvailable = daily.isAvailable};
}

// Builds the puzzle's objects one after another, then asks for the background. The token of the
// request goes along with each question, so a cancelled shop can stop them too.
Task<GetExternalShopUIResponse> PaymentModuleMessagingProxyInstaller::HandleGetExternalShopUIRequest(
    GetExternalShopUIRequest request) {
  GetExternalShopUIResponse response;
  for (const Rewards& itemRewards : request.ExternalRewards) {
    // Each item gets its list even if it stays empty, so that the answer's indexes match the
    // request's. Three items with no, two and one puzzle rewards give lists of 0, 2 and 1 objects.
    // The reference stays valid across the awaits, since the outer vector grows only at the next
    // item.
    std::vector<Handle<Node>>& objects = response.ExternalRewards.emplace_back();
    for (const Ref<IReward>& reward : itemRewards) {
      // Rewards of other kinds are skipped, so an index within the inner list counts puzzle
      // rewards only.
      if (!std::dynamic_pointer_cast<PuzzleReward>(reward)) continue;
      const auto made = co_await eventBus->FireAsync(GetMinigameRewardRequest{
          .Reward = reward, .Place = Places::kShop, .CancellationToken = request.CancellationToken});
      objects.push_back(made.Reward);
    }
  }

  const auto look = co_await eventBus->FireAsync(
      GetMinigamesExternalUIRequest{.Place = Places::kShop, .CancellationToken = request.CancellationToken});
  // Without an available puzzle the background stays null.
  if (look.IsMinigameAvailable) response.ExternalBackground = look.Background;
  co_return response;
}

// Takes no request, so the wanted `Skus` play no part: the whole map of the puzzle's configuration
// goes back.
Task<GetExternalRewardsResponse> PaymentModuleMessagingProxyInstaller::HandleGetExternalRewardsRequest() {
  const auto config = co_await eventBus->FireAsync(GetMinigamesConfigRequest{});
  co_return {.ExternalRewards = config.FeatureRewards};
}

void PiggyBankModuleMessagingProxyInstaller::InstallBindings() {
  eventBus->Serve<GetPiggyBankOfferRequest>(this,
                                            &PiggyBankModuleMessagingProxyInstaller::HandleGetPiggyBankOfferRequest);
}

GetPiggyBankOfferResponse PiggyBankModuleMessagingProxyInstaller::HandleGetPiggyBankOfferRequest() const {
  const PiggyBankDto bank = UserData()->piggyBank;
  return {.SkuId = bank.skuId,
          .Name = "PiggiBankOffer",
          .Price = bank.price,
          .Prize = bank.amount,
          .MinPiggyBank = bank.minPiggyBank,
          .MaxPiggyBank = bank.maxPiggyBank};
}

void SpecialOfferModuleMessagingProxyInstaller::InstallBindings() {
  using Self = SpecialOfferModuleMessagingProxyInstaller;
  eventBus->Subscribe<OnBuySpecialOfferClickSignal>(this, &Self::HandlePurchaseSpecialOfferRequest);
  eventBus->Subscribe<OnBuySkuSignal>(this, &Self::HandleOnBuySkuSignal);
}

// The place comes from the signal here, while an in-app purchase uses a fixed one.
void SpecialOfferModuleMessagingProxyInstaller::HandlePurchaseSpecialOfferRequest(
    const OnBuySpecialOfferClickSignal& signal) {
  eventBus->Fire(TryToPurchaseItemRequest{.Sku = signal.Sku, .Place = signal.Place, .Rewards = signal.Rewards});
}

void SpecialOfferModuleMessagingProxyInstaller::HandleOnBuySkuSignal(const OnBuySkuSignal& signal) {
  eventBus->Fire(
      TryToPurchaseItemRequest{.Sku = signal.SkuId, .Place = Places::kInAppMessaging, .Rewards = signal.Rewards});
}

}  // namespace contracts
