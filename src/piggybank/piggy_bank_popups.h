#pragma once

#include "core/assets/item_loader.h"
#include "core/panels/top_panel.h"
#include "core/payments/purchase_flow.h"
#include "core/sound/sound.h"
#include "piggybank/piggy_bank_views.h"

namespace piggybank {

/// Each load gives nothing if its token is cancelled.
class IPiggyBankViewLoader : public virtual ILoader {
 public:
  /// Creates the item, outside any canvas. `Dispose` destroys it.
  virtual Task<Handle<PiggyBankPaymentItemView>> CreateViewItem(CancellationToken token) = 0;
  virtual Task<Ref<SoundConfig>> GetSoundConfig(CancellationToken token) = 0;
  virtual Task<Ref<Template>> LoadPopupAsset(CancellationToken token) = 0;
  virtual Task<Ref<Template>> LoadSuccessPopupAsset(CancellationToken token) = 0;
};

class PiggyBankViewLoader final : public IPiggyBankViewLoader, public ItemLoaderBase {
 public:
  using ItemLoaderBase::ItemLoaderBase;

  Task<Handle<PiggyBankPaymentItemView>> CreateViewItem(CancellationToken token) override;
  Task<Ref<SoundConfig>> GetSoundConfig(CancellationToken token) override;
  Task<Ref<Template>> LoadPopupAsset(CancellationToken token) override;
  Task<Ref<Template>> LoadSuccessPopupAsset(CancellationToken token) override;
};

class IPiggyBankSuccessViewManager : public virtual Object {
 public:
  /// Starts the popup and returns at once. The entity has the coins that were bought, and the fill that is left.
  virtual void ShowSuccessPaymentPopup(PiggyBankPaymentItemViewEntity entity, CancellationToken token) = 0;
};

/// Presents a bought pot, and then hands its coins to the top panel.
class PiggyBankSuccessViewManager final : public ViewManagerPopupBase, public IPiggyBankSuccessViewManager {
 public:
  PiggyBankSuccessViewManager(Ref<IEventBus> eventBus, Ref<IPiggyBankViewLoader> loader, Ref<IFXManager> fxManager,
                              Ref<ITopPanelViewManager> topPanel);

  void ShowSuccessPaymentPopup(PiggyBankPaymentItemViewEntity entity, CancellationToken token) override;

 private:
  Task<> Present(PiggyBankPaymentItemViewEntity entity, CancellationToken token);

  Ref<IPiggyBankViewLoader> loader;
  Ref<IFXManager> fxManager;
  Ref<ITopPanelViewManager> topPanel;
};

class IPiggyBankViewManager : public virtual Object {
 public:
  /// Completes once the popup is open. A purchase made there reports `sourcePlace`.
  virtual Task<> Show(std::string sourcePlace, CancellationToken token) = 0;
};

/// The piggy-bank popup's controller.
class PiggyBankViewManager final : public ViewManagerPopupBase, public IPiggyBankViewManager {
 public:
  PiggyBankViewManager(Ref<IEventBus> eventBus, Ref<IPiggyBankManager> manager,
                       Ref<IPiggyBankSuccessViewManager> successViewManager, Ref<IPiggyBankViewLoader> loader,
                       Ref<PurchaseFlow> purchaseFlow, Ref<IPaymentWorker> paymentWorker);

  Task<> Show(std::string sourcePlace, CancellationToken token) override;

 private:
  Task<> OnBuyClickHandler(PiggyBankPaymentItemViewEntity entity);
  Task<bool> Buy(std::string skuId);
  Task<> NoteFullerPot();
  void StopNoting();
  Task<> Deliver(PiggyBankPaymentItemViewEntity pot);

  Ref<IPiggyBankManager> manager;
  Ref<IPiggyBankSuccessViewManager> successViewManager;
  Ref<IPiggyBankViewLoader> loader;
  Ref<PurchaseFlow> purchaseFlow;
  Ref<IPaymentWorker> paymentWorker;

  Handle<PiggyBankPopupView> view;
  std::string cachedPlace;
  PiggyBankPaymentItemViewEntity boughtPot;
  bool noting = false;  // of fuller pots, until the backend has paid
  SubscriptionId validation = SubscriptionId::None;
};

}  // namespace piggybank
