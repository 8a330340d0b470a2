/*
 * Declares the two installers of the popups module: one makes the bindings behind it, the other
 * adds its requests, its rule lists and the registration of its config type.
 */
#pragma once

#include "framework/modules/global_installer.h"

namespace framework {

class PopupsModuleInstaller final : public Installer {
 public:
  void InstallBindings() override;
};

/// The popups module, which serves `OpenPopupRequest`.
class PopupsModuleGlobalInstaller final
    : public GlobalInstallerBase<PopupsModuleGlobalInstaller, PopupsModuleInstaller> {
 public:
  static void RegisterComponents(ComponentRegistry& registry);
  void InstallBindings() override;

 private:
  std::string SubContainerName() const override { return "PopupsModuleContainer"; }
};

}  // namespace framework
