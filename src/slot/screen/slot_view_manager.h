#pragma once

#include "core/errors/something_went_wrong.h"
#include "core/panels/top_panel.h"
#include "core/panels/widget_panel.h"
#include "core/popups/popup_events_helper.h"
#include "core/providers/debug_provider.h"
#include "framework/utilities/screen_sleep_helper.h"
#include "platform/device/random.h"
#include "slot/model/slot_manager.h"
#include "slot/pipeline/processors_provider.h"

namespace slot {

/// The controller of one visit. It decides nothing and presents nothing: it orders the stages, keeps the slot's state
/// between them, and owns the token that ends every flow of the visit when the bottom panel goes with its scene.
class ISlotViewManager : public virtual Object {
 public:
  /// Completes when the screen is set up; the entry stage runs on. `slotId` is the slot's name. If it fails, the visit
  /// is over, and the scene may have been replaced.
  virtual Task<> ShowSlot(std::string slotId) = 0;
};

class SlotViewManager final : public ISlotViewManager {
 public:
  SlotViewManager(Ref<IAppDebugProvider> debugProvider, Ref<ISlotManager> slotManager, Ref<ISlotLoader> slotLoader,
                  Ref<IMusicManager> musicManager, Ref<IFXManager> soundManager,
                  Ref<ITopPanelViewManager> topPanelViewManager, Ref<IJackpotPanelViewManager> jackpotPanelViewManager,
                  Ref<IReelIconViewsFactory> reelIconViewsFactory, Ref<IBottomPanelViewManager> bottomPanelViewManager,
                  Ref<ISpinProcessorsProvider> processorsProvider, Ref<IWidgetViewManager> widgetViewManager,
                  Ref<IPopupEventsHelper> popupEventsHelper, Ref<ISomethingWentWrongViewManager> errorViewManager,
                  Ref<ScreenSleepHelper> screenSleepHelper, Ref<IRandom> random);

  Task<> ShowSlot(std::string slotId) override;

 private:
  // The visit
  void RegisterSlotSounds();
  void ClearSlotSounds();
  void SetUpMachine();
  Task<> SetUpBottomPanel();
  Task<> OnSlotShowed();
  void OnBackButtonClick();

  // The player
  void HandleOnSpinButtonClicked(bool wantsAutoSpins);
  void OnBetChanged(uint64_t bet);
  void OnPauseMachineRotation();
  void OnResumeMachineRotation();

  // The spin
  Task<> StartSpin();
  void SkipPresentations();
  Task<bool> DoSpin();
  Task<bool> RunStages();
  Task<> StopReels();
  template <class Stage>
  Task<> RunProcessors(Processors<Stage> processors);
  Task<> RunReelStopProcessors(int reelIndex, CancellationToken token);
  void SetCurrentState(Ref<SlotViewEntity> entity);

  // A spin that breaks off
  Task<> RecoverFromFailedSpin();
  void SetAutoSpins(bool on);
  void HandControlBack();

  const CancellationToken& SceneToken() const { return sceneChangedCancellationTokenSource.Token(); }
  /// Of the loaded machine, which shapes the screen of a slot that has never been played.
  std::vector<int> MachineRowCounts() const { return slotLoader->GetMachineView()->RowCounts(); }

  Ref<IAppDebugProvider> debugProvider;
  Ref<ISlotManager> slotManager;
  Ref<ISlotLoader> slotLoader;
  Ref<IMusicManager> musicManager;
  Ref<IFXManager> soundManager;
  Ref<ITopPanelViewManager> topPanelViewManager;
  Ref<IJackpotPanelViewManager> jackpotPanelViewManager;
  Ref<IReelIconViewsFactory> reelIconViewsFactory;
  Ref<IBottomPanelViewManager> bottomPanelViewManager;
  Ref<ISpinProcessorsProvider> processorsProvider;
  Ref<IWidgetViewManager> widgetViewManager;
  Ref<IPopupEventsHelper> popupEventsHelper;
  Ref<ISomethingWentWrongViewManager> errorViewManager;
  Ref<ScreenSleepHelper> screenSleepHelper;
  Ref<IRandom> random;

  std::string slotId;
  Handle<IMachineView> machineView;
  std::vector<Ref<SoundConfig>> registeredSounds;
  Ref<SlotViewEntity> currentSlotStateViewEntity;  // never null once the slot is shown
  CancellationSource sceneChangedCancellationTokenSource;
  CancellationSource quickStopCancellationTokenSource;  // of the running spin
  bool isSpinRunning = false;
  bool isAutoSpins = false;
  bool areReelsRolling = false;
  bool isStalled = false;  // a spin failed or was refused: nothing goes on by itself, so any press starts one
};

}  // namespace slot
