/*
 * Sets up what other modules build on: the signal bus, the event bus, the command executor, the
 * number formatter and the kit's components. It also puts a tracker on a node of its own, which
 * turns the quit event of the scene tree into a bus signal.
 */
#include "framework/modules/core_installer.h"

#include "framework/commands/command_executor.h"
#include "framework/modules/service_node.h"
#include "framework/numbers/big_number_formatter.h"
#include "framework/popups/popup_view.h"
#include "framework/ui/registration.h"
#include "framework/utilities/animator_util.h"
#include "framework/utilities/lifecycle_events.h"
#include "platform/scene/component_registry.h"

namespace framework {
namespace {

/// Announces the end of the application on the bus.
class ApplicationCycleTracker final : public Component {
 public:
  explicit ApplicationCycleTracker(Ref<IEventBus> eventBus) : eventBus(std::move(eventBus)) {}

 private:
  void OnCreated() override {
    GetNode().GetTree().OnQuit.Subscribe(this, [this] { eventBus->Fire(OnApplicationQuitSignal{}); });
  }

  Ref<IEventBus> eventBus;
};

}  // namespace

void CoreGlobalInstaller::RegisterComponents(ComponentRegistry& registry) {
  registry.Add<PopupViewBase, LifecycleEventWrapperComponent, AnimatorUtil>();
  RegisterUiKitComponents(registry);
}

void CoreGlobalInstaller::InstallBindings() {
  GlobalInstallerBase::InstallBindings();
  // Has to precede Declare below, which resolves the SignalBus.
  SignalBus::Install(*container);
  // Not shared, since an executor holds the state of one run.
  container->Bind<ICommandExecutor, BaseCommandExecutor>();
  container->Bind<IBigNumberFormatter, BigNumberFormatter>();
  container->Bind<IEventBus, SignalEventBus>().Shared();
  // Created during the installation, so the event bus that its constructor takes must be bound by
  // now.
  container->BindInstance<ApplicationCycleTracker>(CreateOnNewNode<ApplicationCycleTracker>(*container));
  Declare<OnApplicationQuitSignal>();
}

}  // namespace framework
