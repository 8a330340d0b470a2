#pragma once

#include "framework/modules/global_installer.h"
#include "missions/prelude.h"

namespace missions {

class MissionsModuleInstaller final : public Installer {
 public:
  void InstallBindings() override;
};

/// The missions of the day: their button in the lobby, their list, and the collect from there or from a slot.
class MissionsModuleGlobalInstaller final
    : public GlobalInstallerBase<MissionsModuleGlobalInstaller, MissionsModuleInstaller> {
 public:
  static void RegisterComponents(ComponentRegistry& registry);
  void InstallBindings() override;

 private:
  std::string SubContainerName() const override { return "MissionsModule"; }
};

}  // namespace missions
