/*
 * Declares the two installers of the level-up popup: one for the bindings inside the module, and a
 * global one that takes it as a template argument and names its sub-container.
 */
#pragma once

#include "bonuses/prelude.h"
#include "framework/modules/global_installer.h"

namespace bonuses {

class NewLevelModuleInstaller final : public Installer {
 public:
  void InstallBindings() override;
};

/// The level-up popup.
class NewLevelModuleGlobalInstaller final
    : public GlobalInstallerBase<NewLevelModuleGlobalInstaller, NewLevelModuleInstaller> {
 public:
  static void RegisterComponents(ComponentRegistry& registry);
  void InstallBindings() override;

 private:
  std::string SubContainerName() const override { return "NewLevelModule"; }
};

}  // namespace bonuses
