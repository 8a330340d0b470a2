#pragma once

#include "framework/modules/global_installer.h"
#include "rateus/prelude.h"

namespace rateus {

class RateUsModuleInstaller final : public Installer {
 public:
  void InstallBindings() override;
};

/// Asks for a rating, after a level-up or from a button in the top panel, and pays a bonus for it.
class RateUsModuleGlobalInstaller final
    : public GlobalInstallerBase<RateUsModuleGlobalInstaller, RateUsModuleInstaller> {
 public:
  static void RegisterComponents(ComponentRegistry& registry);
  void InstallBindings() override;

 private:
  std::string SubContainerName() const override { return "RateUsModule"; }
};

}  // namespace rateus
