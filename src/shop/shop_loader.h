/*
 * Declares how the shop gets its assets: an interface for the controllers and its implementation
 * on top of the common item loader. Popups, button and banner come as templates for the caller to
 * instantiate, while LoadItems returns item views that already exist.
 */
#pragma once

#include "core/assets/item_loader.h"
#include "core/sound/sound.h"
#include "shop/shop_views.h"

namespace shop {

using PaymentItemViews = std::vector<Handle<PaymentPopupItemView>>;

/// Each load gives nothing if its token is cancelled.
class IPaymentViewLoader : public virtual ILoader {
 public:
  /// Creates the items, outside any canvas. `Dispose` destroys them.
  virtual Task<PaymentItemViews> LoadItems(size_t count, CancellationToken token) = 0;
  virtual Task<Ref<Template>> LoadPopupAsset(CancellationToken token) = 0;
  // The result supplies the item pictures, looked up by offer name.
  virtual Task<Ref<PaymentItemsViewConfig>> LoadItemsConfig(CancellationToken token) = 0;
  virtual Task<Ref<SoundConfig>> LoadSoundConfig(CancellationToken token) = 0;
  virtual Task<Ref<Template>> LoadSuccessPaymentPopup(CancellationToken token) = 0;
  // LoadButton and LoadBanner are passed as member pointers to the lobby entrances, so both must
  // keep the signature of ShopEntranceViewManager::Load.
  virtual Task<Ref<Template>> LoadButton(CancellationToken token) = 0;
  virtual Task<Ref<Template>> LoadBanner(CancellationToken token) = 0;
};

// Inherits its constructors from ItemLoaderBase, so it adds no state of its own.
class PaymentViewLoader final : public IPaymentViewLoader, public ItemLoaderBase {
 public:
  using ItemLoaderBase::ItemLoaderBase;

  Task<PaymentItemViews> LoadItems(size_t count, CancellationToken token) override;
  Task<Ref<Template>> LoadPopupAsset(CancellationToken token) override;
  Task<Ref<PaymentItemsViewConfig>> LoadItemsConfig(CancellationToken token) override;
  Task<Ref<SoundConfig>> LoadSoundConfig(CancellationToken token) override;
  Task<Ref<Template>> LoadSuccessPaymentPopup(CancellationToken token) override;
  Task<Ref<Template>> LoadButton(CancellationToken token) override;
  Task<Ref<Template>> LoadBanner(CancellationToken token) override;
};

}  // namespace shop
