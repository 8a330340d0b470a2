/*
 * Splits the loading module into the bindings inside its own container and the part that faces the
 * shared one.
 */
#pragma once

#include "framework/modules/global_installer.h"

namespace framework {

class LoadingScreenInstaller final : public Installer {
 public:
  void InstallBindings() override;
};

/// The loading screen's module, which serves `StartLoadingRequest`.
class LoadingScreenGlobalInstaller final
    : public GlobalInstallerBase<LoadingScreenGlobalInstaller, LoadingScreenInstaller> {
 public:
  // Hides the base's empty version, which would be called otherwise.
  static void RegisterComponents(ComponentRegistry& registry);
  void InstallBindings() override;

 private:
  std::string SubContainerName() const override { return "LoadingModuleInstaller"; }
};

}  // namespace framework
