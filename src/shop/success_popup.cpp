/*
 * Shows the popup for a finished purchase and settles what follows from it. The public method sets
 * up two scope guards, one for the trigger and one for the coins, and then waits in the private
 * one until the popup has loaded, opened and closed. The order in which the guards are declared
 * decides the order of their effects.
 */
#include "shop/success_popup.h"

#include "core/triggers/triggers.h"
#include "platform/async/when_all.h"

namespace shop {

PaymentSuccessViewManager::PaymentSuccessViewManager(Ref<IEventBus> eventBus, Ref<IFXManager> fxManager,
                                                     Ref<IPaymentViewLoader> loader, Ref<ITopPanelViewManager> topPanel)
    : ViewManagerPopupBase(std::move(eventBus)),
      fxManager(std::move(fxManager)),
      loader(std::move(loader)),
      topPanel(std::move(topPanel)) {}

Task<> PaymentSuccessViewManager::ShowSuccessPaymentPopup(SuccessPaymentViewEntity entity, CancellationToken token) {
  // The backend has paid, so both are due even if the popup fails to open: first the coins, then the trigger.
  ScopeExit announce([this] { eventBus->Fire(OnTriggerFiredSignal{Make<TriggerOnPaymentSuccess>()}); });
  // Declared after the trigger's guard and so destroyed before it. Dismissing the trigger does not
  // touch this guard.
  const ScopeExit handOver = topPanel->AddCoinsLater(SumCoins(entity.Rewards));
  // An exception skips the dismissal, so the trigger still fires then; only a plain false silences
  // it.
  if (!co_await ShowUntilClosed(entity, token)) announce.Dismiss();
}

Task<bool> PaymentSuccessViewManager::ShowUntilClosed(SuccessPaymentViewEntity entity, CancellationToken token) {
  const PopupShowing showing = BeginShowing(token, loader);
  const auto [sounds, popup] =
      co_await WhenAll(loader->LoadSoundConfig(showing.Token()), loader->LoadSuccessPaymentPopup(showing.Token()));
  // Has to come before the sounds are dereferenced, as a cancelled load may have brought none.
  if (showing.IsCancelled()) co_return false;
  AddSounds(fxManager, sounds->fxClips);

  co_await OpenPopupView<PaymentSuccessPurchasePopup, OpenPopupForceRequest>(showing, popup, entity);
  showing.ThrowIfOpeningFailed();
  co_return co_await showing.Closed();
}

}  // namespace shop
