/*
 * Serves the request to open the settings popup and chooses its variant by scene. Each request
 * builds a child container, binds a view manager and a loader that belong together, and starts the
 * popup under the scene's token.
 */
#include "settings/settings_module.h"

#include "contracts/lobby/messages.h"
#include "contracts/settings/messages.h"
#include "core/scene/scene_token.h"
#include "platform/scene/component_registry.h"
#include "settings/settings_popup.h"
#include "settings/settings_view_manager.h"

namespace settings {
namespace {

class SettingsModuleSignalInstaller final : public SignalsInstaller {
 public:
  void InstallBindings() override {
    eventBus->Serve<SettingsPopupShouldBeOpenRequest>(this, &SettingsModuleSignalInstaller::OpenPopup);
  }

 private:
  Task<> OpenPopup() {
    // A fresh child for each request keeps the choice out of the module's own container, so the
    // next scene can choose differently.
    const Ref<Container> variant = container->CreateChild();
    if (container->Resolve<SceneTree>()->GetSceneName() == kLobbySceneName) {
      variant->Bind<ISettingsViewManager, LobbySettingsViewManager>();
      variant->Bind<ISettingsLoader, LobbySettingsLoader>();
    } else {
      // Any scene but the lobby counts as a slot. The pair must match, because the loader yields
      // null for a template without the manager's view type.
      variant->Bind<ISettingsViewManager, SlotSettingsViewManager>();
      variant->Bind<ISettingsLoader, SlotSettingsLoader>();
    }
    return variant->Resolve<ISettingsViewManager>()->ShowPopup(CurrentSceneToken(*container));
  }
};

}  // namespace

void SettingsModuleInstaller::InstallBindings() {
  container->Install<SettingsModuleSignalInstaller>();
}

void SettingsModuleGlobalInstaller::RegisterComponents(ComponentRegistry& registry) {
  registry.Add<LobbySettingsPopup, SlotSettingsPopup>();
}

void SettingsModuleGlobalInstaller::InstallBindings() {
  DeclareSettingsMessages(*container->Resolve<SignalBus>());
  GlobalInstallerBase::InstallBindings();
}

}  // namespace settings
