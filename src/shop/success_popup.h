#pragma once

#include "core/panels/top_panel.h"
#include "core/popups/popup_view_manager.h"
#include "shop/shop_loader.h"

namespace shop {

class IPaymentSuccessViewManager : public virtual Object {
 public:
  /// Completes when the popup has closed.
  virtual Task<> ShowSuccessPaymentPopup(SuccessPaymentViewEntity entity, CancellationToken token) = 0;
};

/// Presents a paid purchase, and then hands its coins to the top panel and fires the payment-success trigger.
class PaymentSuccessViewManager final : public ViewManagerPopupBase, public IPaymentSuccessViewManager {
 public:
  PaymentSuccessViewManager(Ref<IEventBus> eventBus, Ref<IFXManager> fxManager, Ref<IPaymentViewLoader> loader,
                            Ref<ITopPanelViewManager> topPanel);

  Task<> ShowSuccessPaymentPopup(SuccessPaymentViewEntity entity, CancellationToken token) override;

 private:
  /// False if the popup went with its scene, or the token was cancelled.
  Task<bool> ShowUntilClosed(SuccessPaymentViewEntity entity, CancellationToken token);

  Ref<IFXManager> fxManager;
  Ref<IPaymentViewLoader> loader;
  Ref<ITopPanelViewManager> topPanel;
};

}  // namespace shop
