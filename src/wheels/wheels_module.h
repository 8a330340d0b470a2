#pragma once

#include "framework/modules/global_installer.h"
#include "wheels/prelude.h"

namespace wheels {

class WheelOfFortuneModuleInstaller final : public Installer {
 public:
  void InstallBindings() override;
};

/// The free and the royal wheel of fortune. One wheel runs at a time, and the royal one follows the free one.
class WheelOfFortuneModuleGlobalInstaller final
    : public GlobalInstallerBase<WheelOfFortuneModuleGlobalInstaller, WheelOfFortuneModuleInstaller> {
 public:
  static void RegisterComponents(ComponentRegistry& registry);
  void InstallBindings() override;

 private:
  std::string SubContainerName() const override { return "WheelOfFortuneModule"; }
};

}  // namespace wheels
