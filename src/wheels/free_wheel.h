/*
 * Fits the shared wheel flow to the free wheel through three hooks: one prepares the popup's data,
 * one listens to the spin button, and one opens the collect popup.
 */
#pragma once

#include "wheels/collect_view_managers.h"
#include "wheels/wheel_view_manager.h"

namespace wheels {

class IFreeWheelOfFortuneViewManager : public virtual IWheelOfFortuneViewManager {};

/// The wheel that is turned with the spins that bonuses give.
class FreeWheelOfFortuneViewManager final : public BaseWheelOfFortuneViewManager,
                                            public IFreeWheelOfFortuneViewManager {
 public:
  FreeWheelOfFortuneViewManager(Ref<IFreeWheelOfFortuneManager> manager, Ref<IFreeWheelOfFortuneLoader> loader,
                                Ref<IFreeWheelOfFortuneCollectViewManager> collectViewManager, Ref<IEventBus> eventBus);

 private:
  std::any PreparePopup(const WheelOfFortuneViewEntity& wheel, WheelOfFortunePopupViewEntity popupData) override;
  // Reads `popupView`, so the base must have set it before this runs.
  void OnPopupOpened() override;
  Task<Handle<PopupViewBase>> ShowCollectPopup(WheelOFFortuneCollectEntity spin, CancellationToken token) override;
  void HandleOnSpinButtonClick();

  // Kept here because `ShowCollectPopup` uses it; the other dependencies go to the base.
  Ref<IFreeWheelOfFortuneCollectViewManager> collectViewManager;
};

}  // namespace wheels
