#pragma once

#include "contracts/prelude.h"
#include "framework/modules/global_installer.h"

namespace contracts {

class MessagingModuleInstaller final : public Installer {
 public:
  void InstallBindings() override;
};

/// Installs the routes. It comes after every module, since it subscribes to their messages and collects their trigger
/// handlers.
class MessagingModuleGlobalInstaller final
    : public GlobalInstallerBase<MessagingModuleGlobalInstaller, MessagingModuleInstaller> {
 private:
  std::string SubContainerName() const override { return "MessagingModule"; }
};

}  // namespace contracts
