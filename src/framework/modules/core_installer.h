#pragma once

#include "framework/modules/global_installer.h"

namespace framework {

/// The framework keeps nothing to itself.
class CoreInstaller final : public Installer {
 public:
  void InstallBindings() override {}
};

/// The first module to install: the bus, the command executor, and the components of the framework's kit.
class CoreGlobalInstaller final : public GlobalInstallerBase<CoreGlobalInstaller, CoreInstaller> {
 public:
  static void RegisterComponents(ComponentRegistry& registry);
  void InstallBindings() override;

 private:
  std::string SubContainerName() const override { return "CoreModuleContainer"; }
};

}  // namespace framework
