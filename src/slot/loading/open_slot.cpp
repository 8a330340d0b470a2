/*
 * Turns the request to open a slot into a loading run, and recovers if the run fails. A signal
 * starts LoadSlot, which lets one opening through at a time and calls TryOpen; that has PrepareRun
 * gather the commands and the loading view in a child container, fires the run and reports whether
 * the slot was shown. On failure the player gets an error popup, after a return to the lobby if
 * the former scene has gone. The pay table is opened here as well.
 */
#include "slot/loading/open_slot.h"

#include "core/errors/something_went_wrong.h"
#include "core/loading/scene_loading_view_factory.h"
#include "core/overlays/input_locker.h"
#include "core/overlays/loading_popup.h"
#include "core/startup/loading_view.h"
#include "slot/loading/load_commands.h"
#include "slot/screen/slot_view_manager.h"

namespace slot {
namespace {

/// The keys of one visit's loading view.
class SlotSceneLoadingViewFactoryKeysProviderWrapper final : public IBaseSceneLoadingViewFactoryKeysProvider {
 public:
  SlotSceneLoadingViewFactoryKeysProviderWrapper(const OpenedSlot& slot,
                                                 const Ref<ISlotSceneLoadingViewFactoryKeysProvider>& keys)
      : configKey(keys->GetConfigKey(slot->SlotName)) {}

  std::string GetLoaderKey() const override { return kDefaultLoaderViewKey; }
  std::string GetConfigKey() const override { return configKey; }

 private:
  std::string configKey;
};

}  // namespace

void SlotModuleSignalsInstaller::InstallBindings() {
  using Self = SlotModuleSignalsInstaller;
  eventBus->Subscribe<OnSlotShouldBeOpenSignal>(this, &Self::LoadSlot);
  eventBus->Subscribe<OnPaytableShouldBeOpenSignal>(this, &Self::HandleOnPaytableShouldBeOpenSignal);
}

Task<> SlotModuleSignalsInstaller::LoadSlot(OnSlotShouldBeOpenSignal signal) {
  // Reads and sets the flag in one step: a request that arrives during an opening is dropped, not
  // queued.
  if (std::exchange(isOpening, true)) co_return;
  ScopeExit endOpening([this] { isOpening = false; });
  const SlotIdentificationsData& slot = signal.Model;
  debug->Log(AppDebugProviderChannels::SLOTS, "Started loading slot " + slot.SlotName);

  // Taken before the attempt. If the handle is empty after a failure, the former scene was already
  // destroyed and the player has nowhere to stand.
  const Handle<Node> formerScene = container->Resolve<ISceneHelper>()->RootObjectInstance();
  if (co_await TryOpen(slot)) {
    // Ends the opening before the signal goes out, so that a listener can ask for another slot
    // without being turned away.
    endOpening.Run();
    eventBus->Fire(OnSlotLoadedSignal{});
    co_return;
  }

  container->Resolve<IOverlayLockUIPopupViewManager>()->UnlockUI();  // the lobby locked it at the tap
  if (!formerScene) {
    co_await eventBus->FireAsync(OpenLobbySceneFromSlotRequest{.SlotName = slot.SlotName, .SlotId = slot.SlotId});
  }
  container->Resolve<ISomethingWentWrongViewManager>()->ShowErrorPopup({}).Detach();
}

// Judges by the progress object and not by the absence of errors: an exception after the slot was
// shown still counts as opened.
Task<bool> SlotModuleSignalsInstaller::TryOpen(SlotIdentificationsData slot) {
  const auto progress = Make<SlotLoadingProgress>();
  const CancellationSource run;
  try {
    StartLoadingRequest request = co_await PrepareRun(slot, progress);
    request.CancellationToken = run.Token();
    co_await eventBus->FireAsync(request);
  } catch (const std::exception& error) {
    debug->LogError(AppDebugProviderChannels::SLOTS, "Can't open slot " + slot.SlotName + ": " + error.what());
  }
  // Reached after success and failure alike, as the catch swallows the error. It stops whatever
  // still works with the run's token.
  run.Cancel();
  co_return progress->isShown;
}

Task<StartLoadingRequest> SlotModuleSignalsInstaller::PrepareRun(SlotIdentificationsData slot,
                                                                 Ref<SlotLoadingProgress> progress) {
  // In the module's container: that is where the visit's slot services look for it.
  const ScopeExit identification =
      container->BindTemporarily<SlotIdentificationsData>(Make<SlotIdentificationsData>(slot), kSlotIdentificationsId);
  // Bindings made here belong to this visit alone, so the next one starts with fresh progress and
  // commands.
  const Ref<Container> visit = container->CreateChild();

  const auto loadingBundle = visit->Create<LoadSlotLoadingBundleCommand>();
  // The loading view takes its look from this bundle, so the download cannot wait for the run
  // itself. The spinner covers it and goes at the end of the block.
  if (!co_await loadingBundle->IsLoaded()) {
    const auto overlay = container->Resolve<IOverlayLoadingPopupViewManager>();
    const ScopeExit spinner = co_await overlay->ShowPopupScoped();
    co_await loadingBundle->Run();
  }

  // The very object that TryOpen reads afterwards; both commands have to receive it too.
  visit->BindInstance<SlotLoadingProgress>(progress);
  visit->Bind<ICommand, LoadSlotBundleCommand>();
  visit->Bind<ICommand, ShowSlotCommand>();
  visit->Bind<IBaseSceneLoadingViewFactoryKeysProvider, SlotSceneLoadingViewFactoryKeysProviderWrapper>();
  // The commands are resolved while the identification is still bound, and live on their copies
  // once it has gone.
  co_return {.LoadingViewSyncFactory = visit->Create<BaseSceneLoadingViewFactory>(),
             .Commands = visit->ResolveAll<ICommand>()};
}

void SlotModuleSignalsInstaller::HandleOnPaytableShouldBeOpenSignal() {
  // Ties the pay table to the current scene, so it does not outlive it.
  const CancellationToken scene = container->Resolve<ISceneHelper>()->RootObjectInstance()->DestroyToken();
  container->Resolve<IPayTableViewManager>()->ShowPopup(scene).Detach();
}

}  // namespace slot
