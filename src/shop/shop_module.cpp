/*
 * Wires the shop into the program. The global installer registers the view types and declares the
 * messages, the module installer binds each interface to its class, and the signals installer
 * answers requests from the event bus. Each handler resolves its controller only when a request
 * arrives, then forwards the request's data to it.
 */
#include "shop/shop_module.h"

#include "core/scene/scene_token.h"
#include "platform/scene/component_registry.h"
#include "shop/lobby_buttons.h"

namespace shop {
namespace {

class PaymentModuleSignalsInstaller final : public SignalsInstaller {
 public:
  void InstallBindings() override {
    eventBus->Serve<PaymentPopupShouldBeOpenRequest>(this, &PaymentModuleSignalsInstaller::OpenShop);
    eventBus->Serve<GetPaymentsButtonRequest>(this, &PaymentModuleSignalsInstaller::GetButton);
    eventBus->Serve<GetPaymentsBannerRequest>(this, &PaymentModuleSignalsInstaller::GetBanner);
    eventBus->Serve<TryToPurchaseItemRequest>(this, &PaymentModuleSignalsInstaller::Purchase);
  }

 private:
  // Not a coroutine, so the request may be a reference: the place is copied into the call before
  // this returns. The popup is tied to the token of the current scene.
  Task<> OpenShop(const PaymentPopupShouldBeOpenRequest& request) {
    return container->Resolve<IShopViewManager>()->ShowPaymentPopup(request.Place, CurrentSceneToken(*container));
  }

  // A coroutine, so it takes the request by value; a reference could dangle once it suspends.
  Task<GetPaymentsButtonResponse> GetButton(GetPaymentsButtonRequest request) {
    co_return {co_await container->Resolve<IPaymentButtonViewManager>()->GetButton(request.CancellationToken)};
  }

  Task<GetPaymentsBannerResponse> GetBanner(GetPaymentsBannerRequest request) {
    co_return {co_await container->Resolve<IPaymentBannerVewManager>()->GetBanner(request.CancellationToken)};
  }

  // Prize stays empty here, since TryToPurchase computes it from the rewards.
  Task<> Purchase(const TryToPurchaseItemRequest& request) {
    return container->Resolve<IShopViewManager>()->TryToPurchase(
        {.Sku = request.Sku, .Place = request.Place, .Rewards = request.Rewards});
  }
};

}  // namespace

void PaymentModuleInstaller::InstallBindings() {
  container->Bind<IShopViewManager, ShopViewManager>();
  container->Bind<IPaymentManager, PaymentManager>();
  container->Bind<IPaymentService, PaymentService>();
  container->Bind<IPaymentSuccessViewManager, PaymentSuccessViewManager>();
  container->Bind<IPaymentViewLoader, PaymentViewLoader>();
  container->Bind<IPaymentButtonViewManager, PaymentButtonViewManager>();
  container->Bind<IPaymentBannerVewManager, PaymentBannerViewManager>();
  container->Install<PaymentModuleSignalsInstaller>();
}

void PaymentModuleGlobalInstaller::RegisterComponents(ComponentRegistry& registry) {
  registry.Add<ShopPopupView, PaymentPopupItemView, PaymentSuccessPurchasePopup, PaymentButtonView>();
  registry.AddConfig<PaymentItemsViewConfig>();
}

void PaymentModuleGlobalInstaller::InstallBindings() {
  // Declares the messages before the base class carries on with the installation.
  DeclareShopMessages(*container->Resolve<SignalBus>());
  GlobalInstallerBase::InstallBindings();
}

}  // namespace shop
