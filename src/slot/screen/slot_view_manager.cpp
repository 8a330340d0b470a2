/*
 * Runs a visit to a slot, from loading to leaving, and the spins in between. ShowSlot loads the
 * slot, builds the machine and the bottom panel, then lets the entry processors run. A spin passes
 * the current state through stages of processors, each of which may replace it, with the reels
 * started and stopped between them. Cancelling the scene's token ends the visit, while the
 * quick-stop token covers one spin. After a failure the controller is stalled: the player has
 * control again, and the next spin brings a fresh state.
 */
#include "slot/screen/slot_view_manager.h"

#include "contracts/places.h"

namespace slot {

SlotViewManager::SlotViewManager(
    Ref<IAppDebugProvider> debugProvider, Ref<ISlotManager> slotManager, Ref<ISlotLoader> slotLoader,
    Ref<IMusicManager> musicManager, Ref<IFXManager> soundManager, Ref<ITopPanelViewManager> topPanelViewManager,
    Ref<IJackpotPanelViewManager> jackpotPanelViewManager, Ref<IReelIconViewsFactory> reelIconViewsFactory,
    Ref<IBottomPanelViewManager> bottomPanelViewManager, Ref<ISpinProcessorsProvider> processorsProvider,
    Ref<IWidgetViewManager> widgetViewManager, Ref<IPopupEventsHelper> popupEventsHelper,
    Ref<ISomethingWentWrongViewManager> errorViewManager, Ref<ScreenSleepHelper> screenSleepHelper, Ref<IRandom> random)
    : debugProvider(std::move(debugProvider)),
      slotManager(std::move(slotManager)),
      slotLoader(std::move(slotLoader)),
      musicManager(std::move(musicManager)),
      soundManager(std::move(soundManager)),
      topPanelViewManager(std::move(topPanelViewManager)),
      jackpotPanelViewManager(std::move(jackpotPanelViewManager)),
      reelIconViewsFactory(std::move(reelIconViewsFactory)),
      bottomPanelViewManager(std::move(bottomPanelViewManager)),
      processorsProvider(std::move(processorsProvider)),
      widgetViewManager(std::move(widgetViewManager)),
      popupEventsHelper(std::move(popupEventsHelper)),
      errorViewManager(std::move(errorViewManager)),
      screenSleepHelper(std::move(screenSleepHelper)),
      random(std::move(random)) {}

// The visit

Task<> SlotViewManager::ShowSlot(std::string slotName) {
  slotId = std::move(slotName);
  const CancellationToken token = SceneToken();
  ScopeExit leaveOnFailure([this] { OnBackButtonClick(); });

  // Comes first, since the later steps take their configs and views from the loader.
  co_await slotLoader->LoadSlot(slotId, token).Until(token);
  processorsProvider->InitProcessors();
  co_await reelIconViewsFactory->Init(slotId, slotLoader->GetIconAssetConfigs(), token).Until(token);

  popupEventsHelper->RegisterToken(token, this);
  popupEventsHelper->OnFirstPopupShow.Subscribe(this, &SlotViewManager::OnPauseMachineRotation);
  popupEventsHelper->OnLastPopupHide.Subscribe(this, &SlotViewManager::OnResumeMachineRotation);

  co_await topPanelViewManager->ShowPanel(TopPanelSourceType::Slot, slotId, token).Until(token);
  co_await widgetViewManager->InitWidgets(Places::kSlot, token).Until(token);
  RegisterSlotSounds();

  // Has to be in place before the machine and the bottom panel are set up, as both read it.
  SetCurrentState(co_await slotManager->GetSlotBackendState(MachineRowCounts()));
  SetUpMachine();
  co_await SetUpBottomPanel();
  if (const auto progressBarView = slotLoader->GetProgressBarView()) {
    progressBarView->SetViewEntity(*currentSlotStateViewEntity->ProgressBarViewEntity);
  }

  // Up to here any failure or cancellation leaves the slot through OnBackButtonClick. From now on
  // the visit lasts until the panel is hidden.
  leaveOnFailure.Dismiss();
  debugProvider->Log(AppDebugProviderChannels::SLOTS, "Slot " + currentSlotStateViewEntity->Name + " loaded");
  OnSlotShowed().Detach();
}

// Notes which configs were added, so that ClearSlotSounds removes just those. Either config may be
// missing.
void SlotViewManager::RegisterSlotSounds() {
  for (const auto& config : {slotLoader->GetSoundsConfig(), slotLoader->GetCommonSoundsConfig()}) {
    if (!config) continue;
    musicManager->Add(config->musicClips);
    soundManager->Add(config->fxClips);
    registeredSounds.push_back(config);
  }
}

void SlotViewManager::ClearSlotSounds() {
  // Empties the list before the loop, so leaving twice removes nothing a second time.
  for (const auto& config : std::exchange(registeredSounds, {})) {
    soundManager->Remove(config->fxClips);
    musicManager->Remove(config->musicClips);
  }
}

void SlotViewManager::SetUpMachine() {
  machineView = slotLoader->GetMachineView();
  const auto screen = currentSlotStateViewEntity->MachineViewEntity;
  // A mismatch stops ShowSlot before the machine is given anything, and its scope guard then
  // leaves the slot.
  if (screen->RowCounts() != machineView->RowCounts()) {
    throw std::runtime_error("The opening screen does not fit the machine");
  }

  const IconConfigs& icons = slotLoader->GetIconAssetConfigs();
  for (const auto& reel : screen->Reels) {
    reel->IconAssetConfigs = icons;
    reel->ReelAnimatorConfig = slotLoader->GetMachineReelsAnimatorConfig()->Find(reel->ReelIndex);
    // The state holds the icons of the opening screen. One more, picked at random, is added to
    // each reel before the view gets it.
    const std::string& nextToRollIn = icons[random->Range(0, static_cast<int>(icons.size()))]->iconId;
    reel->Icons.push_back(Make<MachineReelIconViewEntity>(MachineReelIconViewEntity{-1, nextToRollIn}));
  }
  machineView->SetViewEntity(screen);
}

Task<> SlotViewManager::SetUpBottomPanel() {
  IBottomPanelViewManager& panel = *bottomPanelViewManager;
  // Init comes before the subscriptions, so a failure in it leaves none of them behind.
  co_await panel.Init(SceneToken()).Until(SceneToken());
  panel.SpinButtonPressed.Subscribe(this, &SlotViewManager::HandleOnSpinButtonClicked);
  panel.BetChanged.Subscribe(this, &SlotViewManager::OnBetChanged);
  panel.SetViewEntity(*currentSlotStateViewEntity->BottomPanelViewEntity);
  panel.OnHided.Subscribe(this, &SlotViewManager::OnBackButtonClick);
}

Task<> SlotViewManager::OnSlotShowed() {
  // A cancellation is not caught here, so the end of the visit also keeps the free spins below
  // from starting.
  try {
    co_await RunProcessors(processorsProvider->SlotEntryProcessors());
  } catch (const std::exception& error) {
    debugProvider->LogError(AppDebugProviderChannels::SLOTS, std::string("The slot's entry failed: ") + error.what());
    isStalled = true;
  }
  // Free spins left from before go on by themselves, even after a failed entry.
  if (currentSlotStateViewEntity->FreeSpinsViewEntity->IsFreeSpins()) co_await StartSpin();
}

void SlotViewManager::OnBackButtonClick() {
  // Keeps the controller alive to the end of the method, since the unsubscribing below may drop
  // the last reference.
  const auto self = Pin();
  ClearSlotSounds();
  sceneChangedCancellationTokenSource.Cancel();
  // These subscriptions are what has kept this controller alive.
  bottomPanelViewManager->SpinButtonPressed.UnsubscribeAll(this);
  bottomPanelViewManager->BetChanged.UnsubscribeAll(this);
  bottomPanelViewManager->OnHided.UnsubscribeAll(this);
}

// The player

void SlotViewManager::HandleOnSpinButtonClicked(bool wantsAutoSpins) {
  // A plain press in a running single spin stops the reels early. A hold then turns auto spins on,
  // and a plain press during auto spins turns them off, neither with a quick stop.
  if (isSpinRunning && !isAutoSpins && !wantsAutoSpins) {
    machineView->QuickStop();
    quickStopCancellationTokenSource.Cancel();
  }
  SetAutoSpins(wantsAutoSpins);

  // Free spins go on by themselves, and a full bar has its bonus game first.
  const SlotViewEntity& state = *currentSlotStateViewEntity;
  // After a stall nothing else starts a spin, so the press must work even in free spins or with a
  // full bar. While a spin runs, StartSpin only skips presentations.
  if (isStalled || !(state.FreeSpinsViewEntity->IsFreeSpins() || state.IsBonusGameAvailable())) StartSpin().Detach();
}

// Kept in two places because replies and processors replace the state, while the controller's own
// flag carries the player's choice across.
void SlotViewManager::SetAutoSpins(bool on) {
  isAutoSpins = on;
  currentSlotStateViewEntity->BottomPanelViewEntity->IsAutoSpins = on;
}

void SlotViewManager::OnBetChanged(uint64_t bet) {
  // The next spin reads its bet from here.
  currentSlotStateViewEntity->BottomPanelViewEntity->CurrentBet = bet;
  jackpotPanelViewManager->SetViewEntity(*currentSlotStateViewEntity);
  for (const auto& decor : slotLoader->GetSlotDecorViews()) {
    if (decor) decor->SetViewEntity(*currentSlotStateViewEntity);
  }
}

void SlotViewManager::OnPauseMachineRotation() {
  // A popup may show before SetUpMachine has run, when there is no machine yet.
  if (machineView) machineView->SetPausedState(true);
}

void SlotViewManager::OnResumeMachineRotation() {
  if (machineView) machineView->SetPausedState(false);
}

// The spin

Task<> SlotViewManager::StartSpin() {
  // Comes before the check, so a press during a spin still cuts its presentations short.
  SkipPresentations();
  if (isSpinRunning) co_return;

  const ScopeExit allowSleep([this] { screenSleepHelper->EnableScreenSleep(); });
  // A refused or failed spin ends the series. Screen sleep is turned off from the second spin on,
  // so a single spin leaves it alone.
  while (co_await DoSpin() && currentSlotStateViewEntity->RepeatSpin()) {
    screenSleepHelper->DisableScreenSleep();
    SkipPresentations();
  }
}

void SlotViewManager::SkipPresentations() {
  for (const auto& processor : processorsProvider->PostSpinProcessors()) processor->Skip();
}

/// False if the spin was refused or has failed.
Task<bool> SlotViewManager::DoSpin() {
  // The reply is stored while the reels roll, and the panel shows its coins only as they are presented. When the spin
  // is over, however it ends, the panel meets the stored balance.
  const ScopeExit holdBalance = topPanelViewManager->HoldBalance();
  isSpinRunning = true;
  // New for each spin, because a source that a quick stop has cancelled would cut the next spin
  // short at once.
  quickStopCancellationTokenSource = CancellationSource::Linked({SceneToken()});
  const ScopeExit endSpin([this] {
    // Also ends reel-stop processors that still run, so they do not reach into the next spin.
    quickStopCancellationTokenSource.Cancel();
    isSpinRunning = false;
  });

  try {
    co_return co_await RunStages();
  } catch (const std::exception& error) {
    debugProvider->LogError(AppDebugProviderChannels::SLOTS, std::string("The spin failed: ") + error.what());
  } catch (const Cancelled&) {
    // If the visit is over, the cancellation goes on to the caller. Otherwise it came from within
    // the spin and counts as a failure.
    SceneToken().ThrowIfCancelled();
    debugProvider->LogError(AppDebugProviderChannels::SLOTS, "The spin failed: the reels' stop was cancelled");
  }
  // Stands after the handlers because C++ does not allow co_await inside a catch block.
  co_await RecoverFromFailedSpin();
  co_return false;
}

Task<bool> SlotViewManager::RunStages() {
  // Read before the state is replaced and written back after it: with 500 chosen and 100 in the
  // fresh state, the spin is played at 500.
  const uint64_t bet = currentSlotStateViewEntity->BottomPanelViewEntity->CurrentBet;
  Ref<SlotViewEntity> state = co_await slotManager->GetSlotCurrentState(MachineRowCounts());
  // Any reply may have left user data without this slot, and nothing else here would replace it.
  if (!state) state = co_await slotManager->GetSlotBackendState(MachineRowCounts()).Until(SceneToken());
  SetCurrentState(state);
  SetAutoSpins(isAutoSpins);
  currentSlotStateViewEntity->BottomPanelViewEntity->CurrentBet = bet;
  if (std::exchange(isStalled, false)) {
    // After a stall the panel may show the values from HandControlBack, so it gets the real ones
    // again.
    bottomPanelViewManager->SetViewEntity(*currentSlotStateViewEntity->BottomPanelViewEntity);
  }

  co_await RunProcessors(processorsProvider->PreSpinProcessors());
  // Here the state decides, so a pre-spin processor can switch auto spins off.
  isAutoSpins = currentSlotStateViewEntity->BottomPanelViewEntity->IsAutoSpins;
  if (!currentSlotStateViewEntity->IsSpinAvailable) {
    isStalled = true;  // the fresh state may have a full bar, whose bonus game only a spin can bring
    bottomPanelViewManager->ChangeBetPanelState(false);
    co_return false;
  }

  machineView->DoSpin(currentSlotStateViewEntity->FreeSpinsViewEntity->IsFreeSpins(), SceneToken());
  // Set once the reels are moving, so that recovery knows whether there is anything to stop.
  areReelsRolling = true;
  co_await RunProcessors(processorsProvider->SpinProcessors());
  // Here the controller's flag decides, as the player may have pressed the button while the
  // processors replaced the state.
  SetAutoSpins(isAutoSpins);

  co_await StopReels();
  co_await RunProcessors(processorsProvider->PostSpinProcessors());
  bottomPanelViewManager->SetViewEntity(*currentSlotStateViewEntity->BottomPanelViewEntity);
  co_return true;
}

Task<> SlotViewManager::StopReels() {
  // Cleared before the stop, so that recovery does not try again after a stop that has failed.
  areReelsRolling = false;
  // Carries this spin's own token and a reference to the controller, as the processors run
  // detached from the stop.
  const auto onReelStop = [self = RefTo(this), token = quickStopCancellationTokenSource.Token()](int reelIndex) {
    self->RunReelStopProcessors(reelIndex, token).Detach();
  };
  // Holds the state the stop began with, since reel-stop processors may replace the current one
  // while the reels come to rest.
  const auto state = currentSlotStateViewEntity;
  co_await machineView->DoStopSpin(state->MachineViewEntity, state->AnticipationViewEntity, onReelStop, SceneToken())
      .Until(SceneToken());
}

/// A processor that ends as cancelled ends only its stage; the end of the visit also ends the caller.
template <class Stage>
Task<> SlotViewManager::RunProcessors(Processors<Stage> processors) {
  const CancellationToken token = SceneToken();
  for (const auto& processor : processors) {
    // Asked just before its turn, because an earlier processor may have changed the state.
    if (!processor->IsAvailable(*currentSlotStateViewEntity)) continue;
    const auto next = co_await UnlessCancelled(processor->Process(currentSlotStateViewEntity, token).Until(token));
    // Empty when the processor was cancelled, which skips the rest of the stage and keeps the last
    // state.
    if (!next) break;
    SetCurrentState(*next);
  }
  token.ThrowIfCancelled();
}

Task<> SlotViewManager::RunReelStopProcessors(int reelIndex, CancellationToken token) {
  if (!currentSlotStateViewEntity->SpinResultViewEntity) co_return;  // the reels of a failed spin
  for (const auto& processor : processorsProvider->ReelStopProcessors()) {
    if (!processor->IsAvailable(*currentSlotStateViewEntity)) continue;
    // A quick stop or the end of the spin cancels this token and so breaks off the remaining
    // processors.
    SetCurrentState(co_await processor->ProcessReelStop(currentSlotStateViewEntity, reelIndex, token).Until(token));
  }
}

void SlotViewManager::SetCurrentState(Ref<SlotViewEntity> entity) {
  // Throws before the assignment, so the last good state stays for recovery to use.
  if (!entity) throw std::runtime_error("The backend gave no state that can be shown");
  currentSlotStateViewEntity = std::move(entity);
}

// A spin that breaks off

Task<> SlotViewManager::RecoverFromFailedSpin() {
  // Reels that roll without a result in the state mean that the answer never arrived. A spin that
  // fails before the roll has nothing to fetch.
  const bool hasLostReply = areReelsRolling && !currentSlotStateViewEntity->SpinResultViewEntity;
  try {
    // The backend may have played the spin all the same. Only it knows the balance and the free spins now, and the
    // panel meets the balance that it gives once this spin is over.
    if (hasLostReply) co_await slotManager->GetSlotBackendState(MachineRowCounts()).Until(SceneToken());
    if (areReelsRolling) co_await StopReels();
  } catch (const std::exception&) {
    LogUnhandled();
  }
  // After the visit has ended, neither the panel nor the error popup may be touched.
  SceneToken().ThrowIfCancelled();
  HandControlBack();
  // Detached, so the spin can end while the popup is still open.
  errorViewManager->ShowErrorPopup(SceneToken()).Detach();
}

void SlotViewManager::HandControlBack() {
  isStalled = true;
  SetAutoSpins(false);
  bottomPanelViewManager->SetIsAutoSpins(false);
  // A copy, so the state keeps its free spins and only the view is told otherwise. The stalled
  // flag makes the next spin show the real values again.
  BottomPanelViewEntity panel = *currentSlotStateViewEntity->BottomPanelViewEntity;
  panel.IsFreeSpins = false;  // or the spin button would stay off
  bottomPanelViewManager->SetViewEntity(panel);
  bottomPanelViewManager->ChangeBetPanelState(false);
}

}  // namespace slot
