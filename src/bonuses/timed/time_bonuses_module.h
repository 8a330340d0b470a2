#pragma once

#include "bonuses/prelude.h"
#include "framework/modules/global_installer.h"

namespace bonuses {

class TimeBonusesModuleInstaller final : public Installer {
 public:
  void InstallBindings() override;
};

/// Collects the hourly bonus and the daily coins for the screens that offer them.
class TimeBonusesModuleGlobalInstaller final
    : public GlobalInstallerBase<TimeBonusesModuleGlobalInstaller, TimeBonusesModuleInstaller> {
 public:
  void InstallBindings() override;

 private:
  std::string SubContainerName() const override { return "TimeBonusesModule"; }
};

}  // namespace bonuses
