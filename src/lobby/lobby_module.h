#pragma once

#include "framework/modules/global_installer.h"
#include "lobby/prelude.h"

namespace lobby {

class LobbyModuleInstaller final : public Installer {
 public:
  void InstallBindings() override;
};

/// The screen of slot tiles, buttons and banners. Everybody opens it with `LoadLobbyModuleRequest`.
class LobbyModuleGlobalInstaller final : public GlobalInstallerBase<LobbyModuleGlobalInstaller, LobbyModuleInstaller> {
 public:
  static void RegisterComponents(ComponentRegistry& registry);
  void InstallBindings() override;

 private:
  std::string SubContainerName() const override { return "LobbyModule"; }
};

}  // namespace lobby
