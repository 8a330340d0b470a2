/*
 * Wires the level-up popup into the application. The global installer registers the view and its
 * config and declares the messages; the module installer binds the loader and the view manager and
 * installs the handler that turns an open request into a ShowPopup() call.
 */
#include "bonuses/level_up/new_level_module.h"

#include "bonuses/level_up/new_level_popup_view.h"
#include "bonuses/level_up/new_level_view_manager.h"
#include "core/scene/scene_token.h"
#include "platform/scene/component_registry.h"

namespace bonuses {
namespace {

class NewLevelModuleSignalsInstaller final : public SignalsInstaller {
 public:
  void InstallBindings() override {
    eventBus->Serve<LevelUpPopupShouldBeOpenRequest>(this, &NewLevelModuleSignalsInstaller::ShowPopup);
  }

 private:
  Task<> ShowPopup(const LevelUpPopupShouldBeOpenRequest& request) {
    // The manager is resolved when a request comes, not at installation. The token is that of the
    // scene current at that moment, so the popup is tied to the scene in which the request was
    // made. The task lasts as long as ShowPopup().
    return container->Resolve<INewLevelPopupViewManager>()->ShowPopup(request.Entity, CurrentSceneToken(*container));
  }
};

}  // namespace

void NewLevelModuleInstaller::InstallBindings() {
  container->Bind<INewLevelPopupViewManager, NewLevelPopupViewManager>();
  container->Bind<INewLevelViewLoader, NewLevelViewLoader>();
  container->Install<NewLevelModuleSignalsInstaller>();
}

void NewLevelModuleGlobalInstaller::RegisterComponents(ComponentRegistry& registry) {
  registry.Add<NewLevelPopupView>();
  registry.AddConfig<NewLevelPopupConfig>();
}

void NewLevelModuleGlobalInstaller::InstallBindings() {
  // Declared before the base installs anything, so that handlers registered by that installation
  // find their messages already known to the bus.
  DeclareNewLevelMessages(*container->Resolve<SignalBus>());
  GlobalInstallerBase::InstallBindings();
}

}  // namespace bonuses
