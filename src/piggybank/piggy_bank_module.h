#pragma once

#include "framework/modules/global_installer.h"
#include "piggybank/prelude.h"

namespace piggybank {

class PiggyBankModuleInstaller final : public Installer {
 public:
  void InstallBindings() override;
};

/// The piggy bank: a pot of coins that the backend fills, and the player breaks by buying it.
class PiggyBankModuleGlobalInstaller final
    : public GlobalInstallerBase<PiggyBankModuleGlobalInstaller, PiggyBankModuleInstaller> {
 public:
  static void RegisterComponents(ComponentRegistry& registry);
  void InstallBindings() override;

 private:
  std::string SubContainerName() const override { return "PiggyBankModule"; }
};

}  // namespace piggybank
