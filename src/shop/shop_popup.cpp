/*
 * Runs the shop popup from loading to closing, and the purchases made in it or requested from
 * elsewhere. An opening gathers the offers, asks over the event bus for external objects, loads
 * the assets, fills the items and only then opens the view. A buy click goes to TryToPurchase,
 * which hands Buy and Deliver to the purchase flow. The view handle and wasPayment are members
 * shared by all openings, so code that resumes after a wait checks the view before using it.
 */
#include "shop/shop_popup.h"

#include "core/triggers/triggers.h"
#include "platform/async/when_all.h"
#include "platform/text/format.h"

namespace shop {
namespace {

// Runs detached, so it holds its own copies of the handle and the token. Empty handles are
// skipped.
Task<> DestroyWhenCancelled(Handle<Node> object, CancellationToken token) {
  co_await WhenCancelled(token);
  if (object) object->Destroy();
}

}  // namespace

ShopViewManager::ShopViewManager(Ref<IPaymentManager> paymentManager, Ref<IEventBus> eventBus,
                                 Ref<IPaymentSuccessViewManager> successViewManager, Ref<IFXManager> fxManager,
                                 Ref<PurchaseFlow> purchaseFlow, Ref<IAppDebugProvider> appDebugProvider,
                                 Ref<IPaymentViewLoader> loader, Ref<INumberFormatter> numberFormatter)
    : ViewManagerPopupBase(std::move(eventBus)),
      paymentManager(std::move(paymentManager)),
      successViewManager(std::move(successViewManager)),
      fxManager(std::move(fxManager)),
      purchaseFlow(std::move(purchaseFlow)),
      appDebugProvider(std::move(appDebugProvider)),
      loader(std::move(loader)),
      numberFormatter(std::move(numberFormatter)) {}

Task<> ShopViewManager::ShowPaymentPopup(std::string place, CancellationToken token) {
  // Leaves before the close callback is registered, so a token that is already cancelled fires no
  // trigger.
  if (token.IsCancelled()) co_return;
  // Lives on the heap because the callback below can run after this coroutine has finished and its
  // locals are gone.
  const auto opened = Make<bool>(false);
  const PopupShowing showing = BeginShowing(token, loader);
  const CancellationToken& opening = showing.Token();
  // Registered before the first wait, so that a cancellation by the caller during loading still
  // fires the trigger.
  AddToDisposables([this, opened, token] {
    if (*opened || token.IsCancelled()) eventBus->Fire(OnTriggerFiredSignal{Make<TriggerShopClose>(wasPayment)});
  });

  // Takes no token, so a cancellation during this wait is noticed only at the check after the
  // loads.
  const auto [dailyCoins, items] = co_await paymentManager->GetShopViewData();
  const auto external = co_await GetExternalUI(items, opening);
  const auto [itemViews, sounds, icons, popup] =
      co_await WhenAll(loader->LoadItems(items.size(), opening), loader->LoadSoundConfig(opening),
                       loader->LoadItemsConfig(opening), loader->LoadPopupAsset(opening));
  // Must come before the results are used: a cancelled load gives nothing, so `sounds` could be
  // null and `itemViews` shorter than `items`.
  if (showing.IsCancelled()) co_return;
  AddSounds(fxManager, sounds->fxClips);

  dailyCoins.Prize->SetFormat(numberFormatter);
  ShopPopupViewEntity entity{.ExternalBackground = external.ExternalBackground, .ShopDailyRewardDto = dailyCoins};
  for (size_t i = 0; i < items.size(); ++i) {
    FillItem(*itemViews[i], items[i], external.ExternalRewards[i], *icons);
    // The place is captured by copy, as the click comes long after this call. The purchase is
    // detached and owns its entity, so it does not depend on the item view.
    itemViews[i]->onBuyClick.Subscribe(this, [this, place](const PaymentItemViewEntity& item) {
      TryToPurchase({.Sku = item.data.Sku, .Place = place, .Rewards = item.data.Rewards}).Detach();
    });
    entity.ItemTransforms.push_back(&itemViews[i]->GetNode());
  }

  view = co_await OpenPopupView<ShopPopupView, OpenPopupQueueRequest>(showing, popup, entity);
  // Without a view the flag stays false, and the close trigger then fires only if the caller's
  // token is cancelled.
  if (!view) co_return;
  *opened = true;
  view->OnCollectButtonClick.Subscribe(this, &ShopViewManager::HandleOnCollectButtonClick);
}

Task<GetExternalShopUIResponse> ShopViewManager::GetExternalUI(std::vector<PaymentViewData> items,
                                                               CancellationToken token) {
  GetExternalShopUIRequest request{.CancellationToken = token};
  for (const PaymentViewData& item : items) request.ExternalRewards.push_back(item.ExtraRewards);
  auto external = co_await eventBus->FireAsync(request);
  // Runs before the resize, so that surplus objects are also destroyed with the opening.
  for (const auto& objects : external.ExternalRewards) {
    for (const Handle<Node>& object : objects) DestroyWhenCancelled(object, token).Detach();
  }
  // Makes index i valid for each item. With three items, an answer of one list gains two empty
  // ones, and an answer of five loses the last two.
  external.ExternalRewards.resize(items.size());
  co_return external;
}

void ShopViewManager::FillItem(PaymentPopupItemView& itemView, const PaymentViewData& item,
                               std::vector<Handle<Node>> externalRewards, const PaymentItemsViewConfig& icons) const {
  SetFormat(item.Rewards);
  SetFormat(item.ExtraRewards);
  const Ref<Sprite> icon = icons.GetSprite(item.IconId);
  if (!icon) appDebugProvider->LogWarning("The shop has no picture for the offer \"" + item.IconId + "\"");
  itemView.SetData({.data = item,
                    .Price = Format("{0}$", item.Price),
                    .OldPrize = std::to_string(item.OldPrize),
                    .Prize = numberFormatter->Format(SumCoins(item.Rewards)),
                    .ExternalRewards = std::move(externalRewards)},
                   icon);
}

// The list is const but the rewards it refers to are changed, so other holders of the same rewards
// see the format too.
void ShopViewManager::SetFormat(const Rewards& rewards) const {
  for (const Ref<IReward>& reward : rewards) {
    if (reward) reward->SetFormat(numberFormatter);
  }
}

/// The time bonuses add the coins themselves, so it does not matter if the shop has closed by then.
Task<> ShopViewManager::HandleOnCollectButtonClick() {
  const auto collected = co_await eventBus->FireAsync(TryToCollectDailyCoinsRequest{});
  if (collected.IsSuccess && view) view->OnSuccessCollectHandler();
}

Task<> ShopViewManager::TryToPurchase(SuccessPaymentViewEntity entity) {
  SetFormat(entity.Rewards);
  entity.Prize = numberFormatter->Format(SumCoins(entity.Rewards));
  // The lambdas may refer to `entity` because it lives in this coroutine, which waits until the
  // flow has finished.
  co_await purchaseFlow->Run([&] { return Buy(entity); }, [&] { return Deliver(entity); });
}

Task<bool> ShopViewManager::Buy(SuccessPaymentViewEntity entity) {
  wasPayment = co_await paymentManager->TryPurchaseItem(entity.Sku, entity.Place);
  co_return wasPayment;
}

Task<> ShopViewManager::Deliver(SuccessPaymentViewEntity entity) {
  // The default token keeps the success popup independent of the shop's opening. The shop is
  // hidden only after this wait, and only if there is one, since a purchase can come without it.
  co_await successViewManager->ShowSuccessPaymentPopup(entity, {});
  if (view) view->Hide();
}

}  // namespace shop
