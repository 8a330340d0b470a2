/*
 * Binds the wheels' services, managers, loaders and view managers, and turns two bus signals into
 * popups. The free wheel's signal runs the free popup and then the royal one; the royal signal
 * runs the royal popup alone. One flag, raised on entry by either handler and lowered after the
 * royal step, makes both ignore signals that come in between.
 */
#include "wheels/wheels_module.h"

#include "contracts/wheels/messages.h"
#include "core/scene/scene_token.h"
#include "platform/scene/component_registry.h"
#include "wheels/free_wheel.h"
#include "wheels/royal_wheel.h"

namespace wheels {
namespace {

class WheelOfFortuneModuleSignalInstaller final : public SignalsInstaller {
 public:
  explicit WheelOfFortuneModuleSignalInstaller(Ref<IAppDebugProvider> appDebugProvider)
      : appDebugProvider(std::move(appDebugProvider)) {}

  void InstallBindings() override {
    using Self = WheelOfFortuneModuleSignalInstaller;
    eventBus->Subscribe<OnFreeWheelOfFortunePopupShouldBeOpenSignal>(this, &Self::HandleFreeSignal);
    eventBus->Subscribe<OnRoyalWheelOfFortunePopupShouldBeOpenSignal>(this, &Self::HandleRoyalSignal);
  }

 private:
  Task<> HandleFreeSignal(OnFreeWheelOfFortunePopupShouldBeOpenSignal signal) {
    if (std::exchange(isWofOpened, true)) co_return;
    // Taken once, before the first wait, so both popups belong to the scene in which the signal
    // came. Read after the free wheel, it could be the token of a later scene.
    const CancellationToken sceneToken = CurrentSceneToken(*container);
    co_await Show<IFreeWheelOfFortuneViewManager>(signal.Place, sceneToken);
    co_await ShowRoyalPopup(signal.Place, sceneToken);
  }

  void HandleRoyalSignal(const OnRoyalWheelOfFortunePopupShouldBeOpenSignal& signal) {
    // This handler does not wait, so the task is detached and lowers the flag itself when it ends.
    if (!std::exchange(isWofOpened, true)) ShowRoyalPopup(signal.Place, CurrentSceneToken(*container)).Detach();
  }

  /// It does not follow the player into the next scene, whose own signal must find the wheels idle.
  Task<> ShowRoyalPopup(std::string place, CancellationToken sceneToken) {
    // A cancelled scene skips the popup but still goes on to lower the flag; an early return here
    // would keep both wheels shut.
    if (!sceneToken.IsCancelled()) co_await Show<IRoyalWheelOfFortuneViewManager>(place, sceneToken);
    isWofOpened = false;
  }

  // Logs a failure instead of passing it on, so a free wheel that fails still leads to the royal
  // one, and the flag is lowered either way. Resolving happens inside the try, so an exception
  // from building the view manager is logged too.
  template <class TViewManager>
  Task<> Show(std::string place, CancellationToken sceneToken) {
    try {
      co_await UnlessCancelled(container->Resolve<TViewManager>()->ShowPopup(place, sceneToken).Until(sceneToken));
    } catch (const std::exception& error) {
      appDebugProvider->LogError("WheelOfFortuneModuleSignalInstaller", error.what());
    }
  }

  Ref<IAppDebugProvider> appDebugProvider;
  // Set before the first wait: every spin stores user data, which fires the signals again.
  bool isWofOpened = false;
};

}  // namespace

void WheelOfFortuneModuleInstaller::InstallBindings() {
  container->Bind<IFreeWheelOfFortuneService, FreeWheelOfFortuneService>();
  container->Bind<IRoyalWheelOfFortuneService, RoyalWheelOfFortuneService>();
  container->Bind<IFreeWheelOfFortuneManager, FreeWheelOfFortuneManager>();
  container->Bind<IRoyalWheelOfFortuneManager, RoyalWheelOfFortuneManager>();
  container->Bind<IRoyalWheelOfFortuneViewManager, RoyalWheelOfFortuneViewManager>();
  container->Bind<IFreeWheelOfFortuneViewManager, FreeWheelOfFortuneViewManager>();
  container->Bind<IRoyalWheelOfFortuneCollectViewManager, RoyalWheelOfFortuneCollectViewManager>();
  container->Bind<IFreeWheelOfFortuneCollectViewManager, FreeWheelOfFortuneCollectViewManager>();
  container->Bind<IFreeWheelOfFortuneLoader, FreeWheelOfFortuneLoader>();
  container->Bind<IRoyalWheelOfFortuneLoader, RoyalWheelOfFortuneLoader>();
  container->Install<WheelOfFortuneModuleSignalInstaller>();
}

void WheelOfFortuneModuleGlobalInstaller::RegisterComponents(ComponentRegistry& registry) {
  registry.Add<FreeWheelOfFortunePopupView, FreeWheelSectorItemView, FreeWheelOfFortuneCollectPopupView>();
  registry.Add<RoyalWheelOfFortunePopupView, RoyalWheelSectorItemView, RoyalWheelOfFortuneCollectPopupView>();
  registry.AddConfig<WheelOfFortuneSectorItemsViewConfig>();
}

void WheelOfFortuneModuleGlobalInstaller::InstallBindings() {
  DeclareWheelMessages(*container->Resolve<SignalBus>());
  GlobalInstallerBase::InstallBindings();
}

}  // namespace wheels
