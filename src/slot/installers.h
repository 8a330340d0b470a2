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

// The reels, their icons and the win lines: machine/reels_bindings.cpp.
void BindReels(Container& container);
void RegisterReels(ComponentRegistry& registry);

// The bottom panel, the popups and the free spins: screen/screen_bindings.cpp.
void BindScreen(Container& container);
void RegisterScreen(ComponentRegistry& registry);

// Re-spins, held wilds, hidden icons, tags and bars: pipeline/features_bindings.cpp.
void BindFeatures(Container& container);
void RegisterFeatures(ComponentRegistry& registry);

}  // namespace slot
