#pragma once

#include "framework/modules/global_installer.h"
#include "inapp/prelude.h"

namespace inapp {

class InAppMessagingModuleInstaller final : public Installer {
 public:
  void InstallBindings() override;
};

/// Popups and lobby banners that the backend configures, with the triggers that show them.
class InAppMessagingGlobalInstaller final
    : public GlobalInstallerBase<InAppMessagingGlobalInstaller, InAppMessagingModuleInstaller> {
 public:
  static void RegisterComponents(ComponentRegistry& registry);
  void InstallBindings() override;

 private:
  std::string SubContainerName() const override { return "InAppMessagingModule"; }
};

}  // namespace inapp
