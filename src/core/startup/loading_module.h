#pragma once

#include "core/prelude.h"
#include "framework/modules/global_installer.h"

namespace core {

/// Each load of this scene runs the start-up.
inline constexpr char kPreloadingScene[] = "PreloadingScene";

class LoadingModuleInstaller final : public Installer {
 public:
  void InstallBindings() override;
};

/// The start-up: from the first scene, through the loading commands, to the lobby and the login triggers.
class LoadingModuleGlobalInstaller final
    : public GlobalInstallerBase<LoadingModuleGlobalInstaller, LoadingModuleInstaller> {
 public:
  static void RegisterComponents(ComponentRegistry& registry);
  void InstallBindings() override;

 private:
  std::string SubContainerName() const override { return "LoadingModule"; }
};

}  // namespace core
