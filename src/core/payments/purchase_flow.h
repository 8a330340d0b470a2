#pragma once

#include <functional>

#include "core/backend/services.h"
#include "core/errors/something_went_wrong.h"
#include "core/overlays/loading_popup.h"
#include "core/panels/top_panel.h"
#include "core/payments/payment_worker.h"

namespace core {

/// Buys through the worker. While the store is not up, it warns on `channel` and gives false.
Task<bool> PurchaseIfInitialized(IPaymentWorker& worker, IAppDebugProvider& log, std::string_view channel,
                                 std::string sku, std::string place);

/// What the player sees around a purchase: the spinner while the store works, and the error popup if it fails.
/// Every controller that sells has one of its own.
class PurchaseFlow final : public virtual Object {
 public:
  PurchaseFlow(Ref<IOverlayLoadingPopupViewManager> loadingPopup, Ref<ISomethingWentWrongViewManager> errorPopup,
               Ref<IAppDebugProvider> appDebugProvider, Ref<ITopPanelViewManager> topPanel,
               Ref<ISessionStorage<UserDataDto>> userDataStorage, Ref<IBackendUserDataManager> userDataManager);

  /// Runs `buy` behind the spinner and then, if it gave true, `deliver`; gives whether both succeeded. An error in
  /// either is logged, on `channel` if there is one, and shown. A cancellation ends the run quietly.
  /// The user data is fetched again before `deliver` shows what was bought, so the top panel is held until then. If
  /// that fetch failed, it is tried once more after `deliver`, before the panel meets the stored balance.
  /// While one run lasts another does nothing, since the spinner covers the buy buttons only once it has loaded.
  Task<bool> Run(std::function<Task<bool>()> buy, std::function<Task<>()> deliver, std::string channel = {});

 private:
  Ref<IOverlayLoadingPopupViewManager> loadingPopup;
  Ref<ISomethingWentWrongViewManager> errorPopup;
  Ref<IAppDebugProvider> appDebugProvider;
  Ref<ITopPanelViewManager> topPanel;
  Ref<ISessionStorage<UserDataDto>> userDataStorage;
  Ref<IBackendUserDataManager> userDataManager;
  bool running = false;
};

}  // namespace core
