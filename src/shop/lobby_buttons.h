#pragma once

#include "core/overlays/input_locker.h"
#include "shop/shop_popup.h"

namespace shop {

class IPaymentButtonViewManager : public virtual Object {
 public:
  /// Its assets are released when the token is cancelled; none if that happens first.
  virtual Task<Handle<Node>> GetButton(CancellationToken token) = 0;
};

class IPaymentBannerVewManager : public virtual Object {
 public:
  virtual Task<Handle<Node>> GetBanner(CancellationToken token) = 0;
};

/// The controller of something in the lobby that opens the shop, always with the same shop controller.
class ShopEntranceViewManager : public ViewManagerBase {
 public:
  ShopEntranceViewManager(Ref<IPaymentViewLoader> loader, Ref<IShopViewManager> shopViewManager,
                          Ref<IOverlayLockUIPopupViewManager> locker, Ref<ISceneObjectHelper> sceneObjectHelper);

 protected:
  using Load = Task<Ref<Template>> (IPaymentViewLoader::*)(CancellationToken);

  Task<Handle<Node>> Create(Load load, CancellationToken requestToken);

 private:
  Task<> OnClickHandler();

  Ref<IPaymentViewLoader> loader;
  Ref<IShopViewManager> shopViewManager;
  Ref<IOverlayLockUIPopupViewManager> locker;
  Ref<ISceneObjectHelper> sceneObjectHelper;
};

class PaymentButtonViewManager final : public ShopEntranceViewManager, public IPaymentButtonViewManager {
 public:
  using ShopEntranceViewManager::ShopEntranceViewManager;

  Task<Handle<Node>> GetButton(CancellationToken token) override {
    return Create(&IPaymentViewLoader::LoadButton, token);
  }
};

class PaymentBannerViewManager final : public ShopEntranceViewManager, public IPaymentBannerVewManager {
 public:
  using ShopEntranceViewManager::ShopEntranceViewManager;

  Task<Handle<Node>> GetBanner(CancellationToken token) override {
    return Create(&IPaymentViewLoader::LoadBanner, token);
  }
};

}  // namespace shop
