/*
 * Runs the piggy bank from its popup to the payout. Show loads the figures, the item and the
 * template together and opens the popup; a click on the item starts the purchase flow, which is
 * given Buy and Deliver as its steps. Buy keeps boughtPot up to date while the payment is under
 * way, and Deliver passes that pot to the success popup's controller. That controller hands the
 * coins to the top panel when its presentation ends.
 */
#include "piggybank/piggy_bank_popups.h"

#include "core/storage/session_storage.h"
#include "platform/async/when_all.h"

namespace piggybank {

Task<Handle<PiggyBankPaymentItemView>> PiggyBankViewLoader::CreateViewItem(CancellationToken token) {
  const auto items = co_await CreateItems<PiggyBankPaymentItemView>("PiggyModule/OfferItemTemplate", 1, token);
  // The list can come back empty, as after a cancelled load, so callers must check for that before
  // using the handle.
  co_return items.empty() ? nullptr : items.front();
}

Task<Ref<SoundConfig>> PiggyBankViewLoader::GetSoundConfig(CancellationToken token) {
  return LoadAsset<SoundConfig>("PiggyModule/SoundConfig", token);
}

Task<Ref<Template>> PiggyBankViewLoader::LoadPopupAsset(CancellationToken token) {
  return LoadComponentFromAssetObject<PopupViewBase>("PiggyModule/PiggyBankPopupTemplate", token);
}

Task<Ref<Template>> PiggyBankViewLoader::LoadSuccessPopupAsset(CancellationToken token) {
  return LoadComponentFromAssetObject<PopupViewBase>("PiggyModule/PaymentSuccessPopupTemplate", token);
}

PiggyBankSuccessViewManager::PiggyBankSuccessViewManager(Ref<IEventBus> eventBus, Ref<IPiggyBankViewLoader> loader,
                                                         Ref<IFXManager> fxManager, Ref<ITopPanelViewManager> topPanel)
    : ViewManagerPopupBase(std::move(eventBus)),
      loader(std::move(loader)),
      fxManager(std::move(fxManager)),
      topPanel(std::move(topPanel)) {}

void PiggyBankSuccessViewManager::ShowSuccessPaymentPopup(PiggyBankPaymentItemViewEntity entity,
                                                          CancellationToken token) {
  // This is the fill left after the sale, not that of the pot being presented, so the panel's bar
  // already shows the next pot.
  topPanel->UpdatePiggyBankProgress(entity.ProgressBarFilling);
  Present(std::move(entity), std::move(token)).Detach();
}

Task<> PiggyBankSuccessViewManager::Present(PiggyBankPaymentItemViewEntity entity, CancellationToken token) {
  // Runs when the coroutine ends, whether the popup was closed, cancelled or failed, so the paid
  // coins reach the panel in each case. Declared before showing, it is destroyed after it.
  const ScopeExit handOver = topPanel->AddCoinsLater(entity.Reward->Amount());
  const PopupShowing showing = BeginShowing(token, loader);
  try {
    const auto [sounds, popup] =
        co_await WhenAll(loader->GetSoundConfig(showing.Token()), loader->LoadSuccessPopupAsset(showing.Token()));
    // A cancelled load gives nothing, so this check must come before sounds is dereferenced.
    if (showing.IsCancelled()) co_return;
    AddSounds(fxManager, sounds->fxClips);
    co_await OpenPopupView<PiggyBankPaymentSuccessPopup, OpenPopupQueueRequest>(showing, popup, entity);
  } catch (const std::exception& error) {
    LogError(std::string("The piggy bank's success popup is not shown: ") + error.what());  // the pot is paid
    co_return;
  }
  // Keeps the coroutine, and with it the coins' hand-over, waiting until the player has closed the
  // popup.
  co_await showing.Closed();
}

PiggyBankViewManager::PiggyBankViewManager(Ref<IEventBus> eventBus, Ref<IPiggyBankManager> manager,
                                           Ref<IPiggyBankSuccessViewManager> successViewManager,
                                           Ref<IPiggyBankViewLoader> loader, Ref<PurchaseFlow> purchaseFlow,
                                           Ref<IPaymentWorker> paymentWorker)
    : ViewManagerPopupBase(std::move(eventBus)),
      manager(std::move(manager)),
      successViewManager(std::move(successViewManager)),
      loader(std::move(loader)),
      purchaseFlow(std::move(purchaseFlow)),
      paymentWorker(std::move(paymentWorker)) {}

Task<> PiggyBankViewManager::Show(std::string sourcePlace, CancellationToken token) {
  cachedPlace = std::move(sourcePlace);
  const PopupShowing showing = BeginShowing(token, loader);
  const auto [pot, item, popup] =
      co_await WhenAll(manager->GetPiggyBankPaymentItemViewEntity(), loader->CreateViewItem(showing.Token()),
                       loader->LoadPopupAsset(showing.Token()));
  // Must precede the use of item, which is null if its load was cancelled.
  if (showing.IsCancelled()) co_return;

  item->onBuyClick.Subscribe(this, &PiggyBankViewManager::OnBuyClickHandler);
  item->SetData(pot);
  // The item was created outside any canvas; the popup's SetData takes its node in. The view is
  // kept so that Deliver can hide it.
  view = co_await OpenPopupView<PiggyBankPopupView, OpenPopupQueueRequest>(
      showing, popup, PiggyBankPopupViewEntity{&item->GetNode(), pot.ProgressBarFilling});
}

Task<> PiggyBankViewManager::OnBuyClickHandler(PiggyBankPaymentItemViewEntity entity) {
  // The lambdas may capture by reference because this frame lives until Run completes. boughtPot
  // is read only when delivery starts, so it holds what Buy noted last and not the clicked entity.
  co_await purchaseFlow->Run([&] { return Buy(entity.SkuId); }, [&] { return Deliver(boughtPot); });
}

/// Spins go on behind the popup and feed the pot, and the backend pays all that it holds when it validates the
/// purchase. What is stored after that is the next pot, which the user data fetched after the sale already holds.
Task<bool> PiggyBankViewManager::Buy(std::string skuId) {
  // The pot may have grown since the popup was filled, so a fresh reading is the starting point,
  // not the clicked entity.
  boughtPot = co_await manager->GetPiggyBankPaymentItemViewEntity();
  noting = true;
  eventBus->Subscribe<OnSessionStorageChangedSignal>(this, &PiggyBankViewManager::NoteFullerPot);
  validation = paymentWorker->OnPurchaseValidated.Subscribe(this, &PiggyBankViewManager::StopNoting);
  // Covers a purchase that ends without validation, by a false result or an exception. After a
  // validation it does nothing.
  const ScopeExit stopNoting([this] { StopNoting(); });
  co_return co_await manager->TryPurchaseItem(skuId, cachedPlace);
}

Task<> PiggyBankViewManager::NoteFullerPot() {
  const auto pot = co_await manager->GetPiggyBankPaymentItemViewEntity();
  // Only a larger amount replaces the noted pot: after 2500, a reading of 3000 is taken and one of
  // 400 is ignored. The whole entity is replaced, so text and reward stay in step.
  if (pot.Reward->Amount() > boughtPot.Reward->Amount()) boughtPot = pot;
}

void PiggyBankViewManager::StopNoting() {
  // Called both on validation and at the end of Buy; the flag lets only the first call
  // unsubscribe.
  if (!std::exchange(noting, false)) return;
  eventBus->Unsubscribe<OnSessionStorageChangedSignal>(this, &PiggyBankViewManager::NoteFullerPot);
  paymentWorker->OnPurchaseValidated.Unsubscribe(validation);
}

Task<> PiggyBankViewManager::Deliver(PiggyBankPaymentItemViewEntity pot) {
  const auto nextPot = co_await manager->GetPiggyBankPaymentItemViewEntity();
  // Combines two pots: the text and reward of the one bought, and the fill of the one that follows
  // it. If 2500 coins were bought and the new pot is empty, the popup shows 2500 and the bar drops
  // to zero.
  pot.ProgressBarFilling = nextPot.ProgressBarFilling;
  successViewManager->ShowSuccessPaymentPopup(std::move(pot), {});
  if (view) view->Hide();
}

}  // namespace piggybank
