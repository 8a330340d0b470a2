#pragma once

#include "core/controllers/entrance.h"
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
class ShopEntranceViewManager : public EntranceViewManager {
 public:
  ShopEntranceViewManager(Ref<IPaymentViewLoader> loader, Ref<IShopViewManager> shopViewManager)
      : loader(std::move(loader)), shopViewManager(std::move(shopViewManager)) {}

 protected:
  using Load = Task<Ref<Template>> (IPaymentViewLoader::*)(CancellationToken);

  Task<Handle<Node>> Create(Load load, CancellationToken requestToken);

 private:
  Task<> OpenPopup(CancellationToken token) override;
  Task<> WaitForClose() override { return shopViewManager->WaitForDeInitialize(); }

  Ref<IPaymentViewLoader> loader;
  Ref<IShopViewManager> shopViewManager;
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
