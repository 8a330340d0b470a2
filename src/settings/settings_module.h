#pragma once

#include "framework/modules/global_installer.h"
#include "settings/prelude.h"

namespace settings {

class SettingsModuleInstaller final : public Installer {
 public:
  void InstallBindings() override;
};

/// The settings popup, in the variant that suits the scene.
class SettingsModuleGlobalInstaller final
    : public GlobalInstallerBase<SettingsModuleGlobalInstaller, SettingsModuleInstaller> {
 public:
  static void RegisterComponents(ComponentRegistry& registry);
  void InstallBindings() override;

 private:
  std::string SubContainerName() const override { return "SettingsModule"; }
};

}  // namespace settings
