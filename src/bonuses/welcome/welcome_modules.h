/*
 * Declares the installers of two login bonus modules, one for new players and one for returning
 * players. In each pair the plain installer binds the module's classes, and the global one names
 * the sub-container, registers the popup view and exports the trigger handler.
 */
#pragma once

#include "bonuses/prelude.h"
#include "framework/modules/global_installer.h"

namespace bonuses {

class WelcomeBonusModuleInstaller final : public Installer {
 public:
  void InstallBindings() override;
};

/// Pays a new player's bonus at the first-login trigger.
class WelcomeBonusModuleGlobalInstaller final
    : public GlobalInstallerBase<WelcomeBonusModuleGlobalInstaller, WelcomeBonusModuleInstaller> {
 public:
  static void RegisterComponents(ComponentRegistry& registry);
  void InstallBindings() override;

 private:
  // Must differ from the other module's name, since both modules bind IWelcomeBonusService and
  // IWelcomeBonusLoader.
  std::string SubContainerName() const override { return "WelcomeBonusesModule"; }
};

class WelcomeBackBonusModuleInstaller final : public Installer {
 public:
  void InstallBindings() override;
};

/// Pays a returning player's bonus at the login trigger.
class WelcomeBackBonusModuleGlobalInstaller final
    : public GlobalInstallerBase<WelcomeBackBonusModuleGlobalInstaller, WelcomeBackBonusModuleInstaller> {
 public:
  static void RegisterComponents(ComponentRegistry& registry);
  void InstallBindings() override;

 private:
  std::string SubContainerName() const override { return "WelcomeBackBonusesModule"; }
};

}  // namespace bonuses
