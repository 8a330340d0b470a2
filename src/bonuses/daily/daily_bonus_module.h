#pragma once

#include "bonuses/prelude.h"
#include "framework/modules/global_installer.h"

namespace bonuses {

class DailyBonusModuleInstaller final : public Installer {
 public:
  void InstallBindings() override;
};

/// The round of daily gifts: its popup, and its button in the lobby.
class DailyBonusModuleGlobalInstaller final
    : public GlobalInstallerBase<DailyBonusModuleGlobalInstaller, DailyBonusModuleInstaller> {
 public:
  static void RegisterComponents(ComponentRegistry& registry);
  void InstallBindings() override;

 private:
  std::string SubContainerName() const override { return "DailyBonusModule"; }
};

}  // namespace bonuses
