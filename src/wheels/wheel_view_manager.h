#pragma once

#include "core/panels/top_panel.h"
#include "core/popups/popup_view_manager.h"
#include "wheels/loaders.h"
#include "wheels/managers.h"
#include "wheels/views/wheel_popup_views.h"

namespace wheels {

/// One opening of a wheel.
class IWheelOfFortuneViewManager : public virtual Object {
 public:
  /// Completes when the wheel has closed, or the scene, whose token this is, has gone. The prize's popup may stay open.
  virtual Task<> ShowPopup(std::string place, CancellationToken token) = 0;
};

/// What both wheels do: open, spin, show the prize and pay it.
class BaseWheelOfFortuneViewManager : public ViewManagerPopupBase, public virtual IWheelOfFortuneViewManager {
 public:
  void Inject(Ref<IMusicManager> music, Ref<IFXManager> effects, Ref<INumberFormatter> formatter,
              Ref<ITopPanelViewManager> topPanel);

  Task<> ShowPopup(std::string place, CancellationToken token) override;

 protected:
  BaseWheelOfFortuneViewManager(Ref<IWheelOfFortuneManager> manager, Ref<IWheelOfFortuneLoader> loader,
                                Ref<IEventBus> eventBus);

  /// Adds what only this wheel shows, and gives the popup's data.
  virtual std::any PreparePopup(const WheelOfFortuneViewEntity& wheel, WheelOfFortunePopupViewEntity popupData) = 0;
  /// Connects the spin button of the popup, which has just opened.
  virtual void OnPopupOpened() = 0;
  virtual Task<Handle<PopupViewBase>> ShowCollectPopup(WheelOFFortuneCollectEntity spin, CancellationToken token) = 0;

  /// One spin, from its request to the closing of its prize's popup.
  Task<> TryToCollect();

  Handle<BaseWheelOfFortunePopupView> popupView;
  SectorItemViews sectorItemViews;
  std::string cachedPlace;

 private:
  static constexpr Seconds DELAY_AFTER_SPIN = 2000ms;
  static constexpr int COINS_ANIMATION_COUNT = 10;

  Task<> ShowSpin(WheelOFFortuneCollectEntity spin);
  Task<> ShowPrize(WheelOFFortuneCollectEntity spin);
  void SetBalance(const WheelOfFortuneBalanceData& balances);
  void SetBalanceWithAnimation(const WheelOfFortuneBalanceData& before, const WheelOfFortuneBalanceData& after);

  Ref<IWheelOfFortuneManager> manager;
  Ref<IWheelOfFortuneLoader> loader;
  Ref<IMusicManager> musicManager;
  Ref<IFXManager> fxManager;
  Ref<INumberFormatter> numberFormatter;
  Ref<ITopPanelViewManager> topPanelViewManager;
  CancellationToken sceneToken;
};

}  // namespace wheels
