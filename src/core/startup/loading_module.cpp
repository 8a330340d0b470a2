/*
 * Runs the start-up whenever the preloading scene has loaded. The commands are gathered and sent
 * off in one loading request, and once that is answered the stored records decide the outcome:
 * login triggers if both are there, the offer of another try if not. The installers at the end
 * bind the view factory and the records that this run resolves.
 */
#include "core/startup/loading_module.h"

#include "core/records/envelope.h"
#include "core/startup/game_commands.h"
#include "core/startup/loading_view.h"
#include "core/startup/open_main_scene_request.h"
#include "core/startup/service_commands.h"
#include "core/startup/start_over.h"
#include "core/triggers/triggers.h"
#include "framework/loading/start_loading_request.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scene_tree.h"

namespace core {
namespace {

constexpr int kFrameRate = 60;

// The fold binds from left to right, which keeps the order of the type list.
template <class... Commands>
void BindCommands(Container& container) {
  (container.Bind<ICommand, Commands>(), ...);
}

class LoadingModuleSignalsInstaller final : public SignalsInstaller {
 public:
  void InstallBindings() override {
    container->Resolve<SceneTree>()->OnSceneLoaded.Subscribe(this, [this](const std::string& name) {
      // Other scenes load through the same event, hence the comparison. The task is detached
      // because the handler cannot wait for it.
      if (name == kPreloadingScene) StartUp().Detach();
    });
  }

 private:
  Task<> StartUp() {
    container->Resolve<IScreen>()->SetTargetFrameRate(kFrameRate);
    co_await eventBus->FireAsync(StartLoadingRequest{
        .LoadingViewSyncFactory = container->Resolve<IFactoryAsync<ILoadingView>>(), .Commands = GatherCommands()});

    // Looked up after the commands have run, since it is they that fill the storages.
    const auto records = container->Resolve<EssentialRecords>();
    if (records->ArePresent()) {
      FireLoginTriggers(*records->userData->Data());
    } else {
      // The token may be what the backend refuses, and then no further try with it could succeed.
      container->Resolve<ISessionStorage<TokenDto>>()->UpdateStorage(nullptr);
      co_await container->Create<StartOver>()->OfferAnotherTry();
    }
  }

  // Among equal priorities, the order here is the order of running.
  CommandList GatherCommands() {
    // A child container for each run keeps these bindings out of the module's own. Bound there,
    // they would pile up: a second load of the scene would bind the ten commands again.
    const Ref<Container> run = container->CreateChild();
    // Priority comes before this order: the lobby is third here but runs last, with 1000. The
    // order matters for notifications, attribution and social, which share priority 20.
    BindCommands<GetAppTokenCommand, GetUserStateCommand, LoadLobbySceneCommand, InitAnalyticsCommand,
                 InitPaymentsCommand, InitNotificationsCommand, InitAttributionCommand, InitSocialCommand,
                 GetAppInfoCommand, InstantiateTemplatesCommands>(*run);
    CommandList commands = run->ResolveAll<ICommand>();
    // Commands that other modules bind under this key. Being appended, they come after the
    // start-up's own ones of equal priority.
    const CommandList contributed = container->ResolveAll<ICommand>(kExternalPreloadingCommand);
    commands.insert(commands.end(), contributed.begin(), contributed.end());
    return commands;
  }

  // A user with the welcome bonus available gets both triggers, the one for the first login ahead
  // of the general one.
  void FireLoginTriggers(const UserDataDto& user) {
    if (user.welcomeBonus.isAvailable) eventBus->Fire(OnTriggerFiredSignal{Make<TriggerOnFirstLogin>()});
    eventBus->Fire(OnTriggerFiredSignal{Make<TriggerOnLogin>()});
  }
};

}  // namespace

void LoadingModuleInstaller::InstallBindings() {
  container->Bind<IFactoryAsync<ILoadingView>, PreloaderViewFactory>().Shared();
  container->Bind<EssentialRecords>();
  container->Install<LoadingModuleSignalsInstaller>();
}

void LoadingModuleGlobalInstaller::RegisterComponents(ComponentRegistry& registry) {
  registry.Add<LoadingView>();
}

void LoadingModuleGlobalInstaller::InstallBindings() {
  Declare<OpenMainSceneRequest>();
  GlobalInstallerBase::InstallBindings();
}

}  // namespace core
