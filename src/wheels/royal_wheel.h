/*
 * Declares the royal wheel's view manager, which adds an offer and a purchase to the base's flow.
 * It overrides the base's hooks to fill in the price, start a waiting spin and choose the prize
 * popup.
 */
#pragma once

#include "core/payments/purchase_flow.h"
#include "wheels/collect_view_managers.h"
#include "wheels/wheel_view_manager.h"

namespace wheels {

class IRoyalWheelOfFortuneViewManager : public virtual IWheelOfFortuneViewManager {};

/// The wheel whose spins are bought. It shows only while one can be bought, or a bought one waits.
class RoyalWheelOfFortuneViewManager final : public BaseWheelOfFortuneViewManager,
                                             public IRoyalWheelOfFortuneViewManager {
 public:
  RoyalWheelOfFortuneViewManager(Ref<IRoyalWheelOfFortuneManager> manager, Ref<IRoyalWheelOfFortuneLoader> loader,
                                 Ref<IRoyalWheelOfFortuneCollectViewManager> collectViewManager,
                                 Ref<PurchaseFlow> purchaseFlow, Ref<IEventBus> eventBus);

  Task<> ShowPopup(std::string place, CancellationToken token) override;

 private:
  // Called once the sectors are loaded and before the popup opens, so `popupView` can't be used
  // here.
  std::any PreparePopup(const WheelOfFortuneViewEntity& wheel, WheelOfFortunePopupViewEntity popupData) override;
  void OnPopupOpened() override;
  Task<Handle<PopupViewBase>> ShowCollectPopup(WheelOFFortuneCollectEntity spin, CancellationToken token) override;
  Task<> HandleSpinClick();
  Task<bool> BuySpin();
  Task<> CloseUnlessSpinArrived();

  // The same manager that the base gets, under the type that gives the offer and takes the
  // purchase.
  Ref<IRoyalWheelOfFortuneManager> manager;
  Ref<IRoyalWheelOfFortuneCollectViewManager> collectViewManager;
  Ref<PurchaseFlow> purchaseFlow;
  // A snapshot that `ShowPopup` renews at each call. It decides whether the wheel opens, the price
  // shown and the automatic first spin, but not whether a later tap has to buy.
  RoyalWheelOfFortuneInitializeEntity initEntity;
};

}  // namespace wheels
