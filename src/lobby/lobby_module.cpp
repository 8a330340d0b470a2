/*
 * Wires up the lobby's services and answers the requests to open it. A request from the preloader
 * shows the lobby directly, while one from another screen starts a loading run that contains the
 * command to show it. Both ways end in ShowLobbyOrError, so a failure is treated alike.
 */
#include "lobby/lobby_module.h"

#include "core/startup/open_main_scene_request.h"
#include "framework/loading/start_loading_request.h"
#include "lobby/lobby_loading.h"
#include "lobby/views/locked_view.h"
#include "platform/scene/component_registry.h"

namespace lobby {
namespace {

class LobbyModuleSignalsInstaller final : public SignalsInstaller {
 public:
  static constexpr std::string_view PRELOADER_SCREEN_NAME = kPreloaderScreenName;

  explicit LobbyModuleSignalsInstaller(Ref<IAppDebugProvider> appDebugProvider)
      : appDebugProvider(std::move(appDebugProvider)) {}

  void InstallBindings() override {
    eventBus->Serve<LoadLobbyModuleRequest>(this, &LobbyModuleSignalsInstaller::HandleLoadLobbyModuleRequest);
  }

 private:
  Task<> HandleLoadLobbyModuleRequest(const LoadLobbyModuleRequest& request) {
    const std::string& from = request.LoadFromModuleName;
    appDebugProvider->Log(AppDebugProviderChannels::LOBBY, "Loading lobby from " + from);
    if (from != PRELOADER_SCREEN_NAME) return ShowBehindLoadingView(from);
    // The start-up's own loading view is still on screen.
    return ShowLobbyOrError(container->Resolve<ILobbyViewManager>(), container->Resolve<StartOver>(), from);
  }

  // Takes the name by value: the handler is no coroutine and returns this task at once, so a
  // reference into its request could dangle during the wait below.
  Task<> ShowBehindLoadingView(std::string fromScreenName) {
    // A child container for each run keeps the screen name and the run's bindings out of the
    // module's container, while the command still gets the module's services through its parent.
    const Ref<Container> run = container->CreateChild();
    run->BindInstance<std::string>(Make<std::string>(fromScreenName)).WithId(kFromScreenNameId);
    run->Bind<ICommand, ShowLobbyCommand>();
    run->Bind<IBaseSceneLoadingViewFactoryKeysProvider, LobbySceneLoadingViewFactoryKeysProvider>();
    run->Bind<IBaseSceneLoadingViewFactory, BaseSceneLoadingViewFactory>();

    const CancellationSource runTokenSource;
    // Cancels the run's token however the wait ends, by completion or by exception, so that
    // whatever still holds it learns that the run is over.
    const ScopeExit endRun([&] { runTokenSource.Cancel(); });
    co_await eventBus->FireAsync(
        StartLoadingRequest{.LoadingViewSyncFactory = run->Resolve<IBaseSceneLoadingViewFactory>(),
                            .Commands = run->ResolveAll<ICommand>(),
                            .CancellationToken = runTokenSource.Token()});
  }

  Ref<IAppDebugProvider> appDebugProvider;
};

}  // namespace

void LobbyModuleInstaller::InstallBindings() {
  container->Bind<ILobbyViewManager, LobbyViewManager>();
  container->Bind<ILobbyManager, LobbyManager>();
  container->Bind<ILobbyService, LobbyService>();
  container->Bind<ILobbyViewLoader, LobbyViewLoader>();
  container->Bind<StartOver>();
  container->Install<LobbyModuleSignalsInstaller>();
}

void LobbyModuleGlobalInstaller::RegisterComponents(ComponentRegistry& registry) {
  registry.Add<LobbyView, LobbyMachineButtonView, LobbyHourlyButtonView, LobbyButtonPlaceholderView, LockedView>();
  registry.AddConfig<LobbyMachineConfig>();
}

void LobbyModuleGlobalInstaller::InstallBindings() {
  // Declared ahead of the base's bindings, so that the messages are known before anything
  // installed there uses them.
  DeclareLobbyMessages(*container->Resolve<SignalBus>());
  GlobalInstallerBase::InstallBindings();
}

}  // namespace lobby
