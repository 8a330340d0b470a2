/*
 * Opens the offer popup and turns a tap on its buy button into a purchase signal. ShowPopup is the
 * entry point, also for HandleTrigger, and logs the exceptions that leave OpenOffer. OpenOffer
 * loads the template and the offer data, then the pictures, opens the view and last subscribes to
 * its buy event. ReadOffer takes the amount and the product from a variant's config.
 */
#include "offers/offer_popup.h"

#include <algorithm>

#include "contracts/offers/messages.h"
#include "contracts/places.h"
#include "platform/async/when_all.h"

namespace offers {

// Takes the first prize with the code "coin" and ignores the rest: if the list holds coin prizes
// of 200 and then 50, winAmount is 200.
SpecialOfferPopupDto ReadOffer(const std::optional<SpecialOfferConfigDto>& config) {
  if (!config) throw std::runtime_error("The special offer has been withdrawn");
  const OfferDto& offer = config->offer;
  const auto coins = std::ranges::find(offer.prize, "coin", &PrizeDto::balanceCode);
  if (coins == offer.prize.end()) throw std::runtime_error("The special offer has no coins");
  return {.winAmount = coins->amount, .sku = offer.skuId};
}

SpecialOfferPopupViewManager::SpecialOfferPopupViewManager(Ref<IEventBus> eventBus,
                                                           Ref<ISpecialOfferPopupLoader> loader,
                                                           Ref<ISpecialOfferPopupManager> manager,
                                                           Ref<INumberFormatter> numberFormatter,
                                                           Ref<IAppDebugProvider> appDebugProvider)
    : ViewManagerPopupBase(std::move(eventBus)),
      loader(std::move(loader)),
      manager(std::move(manager)),
      numberFormatter(std::move(numberFormatter)),
      appDebugProvider(std::move(appDebugProvider)) {}

Task<> SpecialOfferPopupViewManager::ShowPopup(CancellationToken token) {
  try {
    co_await OpenOffer(token);
  } catch (const std::exception& error) {
    appDebugProvider->LogError(std::string("Something went wrong in main popup. Message = $") + error.what());
  }
}

Task<> SpecialOfferPopupViewManager::HandleTrigger(Ref<const TriggerBase> trigger, CancellationToken token) {
  const auto shopClose = std::dynamic_pointer_cast<const TriggerShopClose>(trigger);
  // The cast gives null for any other kind of trigger, which is then ignored.
  if (shopClose && !shopClose->WasPayment) co_await ShowPopup(token);
}

Task<> SpecialOfferPopupViewManager::OpenOffer(CancellationToken token) {
  const PopupShowing showing = BeginShowing(token, loader);
  const auto [popup, offer] =
      co_await WhenAll(loader->LoadPopupAsset(showing.Token()), manager->GetSpecialOfferPopupData());
  // Stops before the pictures are loaded if the showing was cancelled during the wait.
  if (showing.IsCancelled()) co_return;

  const SpecialOfferPopupEntity entity{.winAmountText = numberFormatter->Format(offer.winAmount),
                                       .sprites = co_await loader->LoadPopupSprites(showing.Token())};
  const auto view = co_await OpenPopupView<SpecialOfferPopupView, OpenPopupForceRequest>(showing, popup, entity);
  // Comes before the null test, so that a failed opening reaches the log in ShowPopup, while a
  // view that is null for another reason ends quietly.
  showing.ThrowIfOpeningFailed();
  if (!view) co_return;
  // Captures copies of the view handle and the offer, since the tap comes after this coroutine has
  // finished.
  view->OnBuyClick.Subscribe(this, [this, view, offer] {
    eventBus->Fire(OnBuySpecialOfferClickSignal{
        .Sku = offer.sku, .Place = Places::kLobby, .Rewards = {Make<CoinsReward>(offer.winAmount)}});
    view->Hide();
  });
}

}  // namespace offers
