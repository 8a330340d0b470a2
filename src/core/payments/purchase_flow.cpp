/*
 * Wraps a purchase in what the player sees: a held top panel, a spinner, the delivery and an error
 * popup. Run takes the buying and the delivering as functions, so it knows nothing of the product
 * itself. Scope exits undo the hold, the spinner and the running flag on each way out, exceptions
 * included.
 */
#include "core/payments/purchase_flow.h"

namespace core {

Task<bool> PurchaseIfInitialized(IPaymentWorker& worker, IAppDebugProvider& log, std::string_view channel,
                                 std::string sku, std::string place) {
  if (worker.IsInitialized()) return worker.Purchase(std::move(sku), std::move(place));
  log.LogWarning(channel, "Trying to purchase item before store has been initialized");
  return CompletedTask(false);
}

PurchaseFlow::PurchaseFlow(Ref<IOverlayLoadingPopupViewManager> loadingPopup,
                           Ref<ISomethingWentWrongViewManager> errorPopup, Ref<IAppDebugProvider> appDebugProvider,
                           Ref<ITopPanelViewManager> topPanel, Ref<ISessionStorage<UserDataDto>> userDataStorage,
                           Ref<IBackendUserDataManager> userDataManager)
    : loadingPopup(std::move(loadingPopup)),
      errorPopup(std::move(errorPopup)),
      appDebugProvider(std::move(appDebugProvider)),
      topPanel(std::move(topPanel)),
      userDataStorage(std::move(userDataStorage)),
      userDataManager(std::move(userDataManager)) {}

Task<bool> PurchaseFlow::Run(std::function<Task<bool>()> buy, std::function<Task<>()> deliver, std::string channel) {
  // Tests and sets the flag in one step. A second caller leaves before the scope exit below
  // exists, so it cannot clear the flag of the first run.
  if (std::exchange(running, true)) co_return false;
  const ScopeExit done([this] { running = false; });
  const ScopeExit holdBalance = topPanel->HoldBalance();  // until the success popup holds what was bought
  try {
    ScopeExit spinner = co_await loadingPopup->ShowPopupScoped();
    // Kept for the comparison after deliver: an unchanged record means that no newer user data has
    // been stored since.
    const auto recordBefore = userDataStorage->Data();
    const bool bought = co_await buy();
    // Takes the spinner away before deliver shows anything; if buy throws, its destructor does so.
    spinner.Run();
    if (bought) {
      co_await deliver();
      // A record from before the purchase lacks what was bought, and the panel would count it off again.
      if (userDataStorage->Data() == recordBefore) co_await userDataManager->GetUserData();
      co_return true;
    }
  } catch (const std::exception& error) {
    channel.empty() ? appDebugProvider->LogError(error.what()) : appDebugProvider->LogError(channel, error.what());
  }
  // Reached both when buy gives false and after a logged exception, so either one shows the popup.
  errorPopup->ShowErrorPopup({}).Detach();
  co_return false;
}

}  // namespace core
