#pragma once

#include "framework/modules/global_installer.h"
#include "puzzle/prelude.h"

namespace puzzle {

class MinigamesModuleInstaller final : public Installer {
 public:
  void InstallBindings() override;
};

/// The puzzle event: pieces and dice from spins and purchases, and a prize for the whole picture.
class MinigamesModuleGlobalInstaller final
    : public GlobalInstallerBase<MinigamesModuleGlobalInstaller, MinigamesModuleInstaller> {
 public:
  static void RegisterComponents(ComponentRegistry& registry);
  void InstallBindings() override;

 private:
  std::string SubContainerName() const override { return "MinigamesModule"; }
};

}  // namespace puzzle
