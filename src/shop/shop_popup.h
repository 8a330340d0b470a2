#pragma once

#include "contracts/shop/messages.h"
#include "core/payments/purchase_flow.h"
#include "framework/numbers/number_formatter.h"
#include "shop/success_popup.h"

namespace shop {

class IShopViewManager : public virtual Object {
 public:
  /// Completes when the popup has opened, or the token is cancelled. Purchases made there report `place`.
  /// The end of the opening fires the shop-close trigger, unless it ends by failing.
  virtual Task<> ShowPaymentPopup(std::string place, CancellationToken token) = 0;
  /// Completes when the latest opening has ended.
  virtual Task<> WaitForDeInitialize() const = 0;
  /// Buys a product and presents the result, with or without an open shop. A success closes the shop.
  virtual Task<> TryToPurchase(SuccessPaymentViewEntity entity) = 0;
};

/// The shop popup's controller. One controller may open the shop many times.
class ShopViewManager final : public ViewManagerPopupBase, public IShopViewManager {
 public:
  ShopViewManager(Ref<IPaymentManager> paymentManager, Ref<IEventBus> eventBus,
                  Ref<IPaymentSuccessViewManager> successViewManager, Ref<IFXManager> fxManager,
                  Ref<PurchaseFlow> purchaseFlow, Ref<IAppDebugProvider> appDebugProvider,
                  Ref<IPaymentViewLoader> loader, Ref<INumberFormatter> numberFormatter);

  Task<> ShowPaymentPopup(std::string place, CancellationToken token) override;
  Task<> WaitForDeInitialize() const override { return ViewManagerBase::WaitForDeInitialize(); }
  Task<> TryToPurchase(SuccessPaymentViewEntity entity) override;

 private:
  /// Has one list of objects for each item. They last as long as the opening.
  Task<GetExternalShopUIResponse> GetExternalUI(std::vector<PaymentViewData> items, CancellationToken token);
  void FillItem(PaymentPopupItemView& itemView, const PaymentViewData& item, std::vector<Handle<Node>> externalRewards,
                const PaymentItemsViewConfig& icons) const;
  void SetFormat(const Rewards& rewards) const;

  Task<> HandleOnCollectButtonClick();
  Task<bool> Buy(SuccessPaymentViewEntity entity);
  Task<> Deliver(SuccessPaymentViewEntity entity);

  Ref<IPaymentManager> paymentManager;
  Ref<IPaymentSuccessViewManager> successViewManager;
  Ref<IFXManager> fxManager;
  Ref<PurchaseFlow> purchaseFlow;
  Ref<IAppDebugProvider> appDebugProvider;
  Ref<IPaymentViewLoader> loader;
  Ref<INumberFormatter> numberFormatter;

  Handle<ShopPopupView> view;
  bool wasPayment = false;  // of the latest purchase, even if an earlier opening made it
};

}  // namespace shop
