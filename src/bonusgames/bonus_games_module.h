#pragma once

#include "bonusgames/prelude.h"
#include "framework/modules/global_installer.h"

namespace bonusgames {

class BonusGamesModuleInstaller final : public Installer {
 public:
  void InstallBindings() override;
};

/// The games that a slot's full bonus bar opens. Each is played in a container of its own, which its skin fills.
class BonusGamesGlobalInstaller final
    : public GlobalInstallerBase<BonusGamesGlobalInstaller, BonusGamesModuleInstaller> {
 public:
  static void RegisterComponents(ComponentRegistry& registry);

  void InstallBindings() override;

 private:
  std::string SubContainerName() const override { return "BonusGamesGlobalInstaller"; }
};

}  // namespace bonusgames
