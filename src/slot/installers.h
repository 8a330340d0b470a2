#pragma once

#include "framework/modules/global_installer.h"
#include "slot/prelude.h"

namespace slot {

/// Binds the module's classes. The order in which processors are bound is not the order in which they run.
class SlotModuleInstaller final : public Installer {
 public:
  void InstallBindings() override;
};

class SlotModuleGlobalInstaller final : public GlobalInstallerBase<SlotModuleGlobalInstaller, SlotModuleInstaller> {
 public:
  static void RegisterComponents(ComponentRegistry& registry);
  void InstallBindings() override;

 private:
  std::string SubContainerName() const override { return "SlotModule"; }
};

// Each folder lists its own classes, in its "_bindings.cpp".
void BindMachine(Container& container);
void RegisterMachine(ComponentRegistry& registry);
void BindPipeline(Container& container);
void BindScreen(Container& container);
void RegisterScreen(ComponentRegistry& registry);

}  // namespace slot
