#pragma once

#include "framework/modules/global_installer.h"
#include "shop/prelude.h"

namespace shop {

class PaymentModuleInstaller final : public Installer {
 public:
  void InstallBindings() override;
};

/// The coin shop. Its purchase flow also sells what other modules offer.
class PaymentModuleGlobalInstaller final
    : public GlobalInstallerBase<PaymentModuleGlobalInstaller, PaymentModuleInstaller> {
 public:
  static void RegisterComponents(ComponentRegistry& registry);
  void InstallBindings() override;

 private:
  std::string SubContainerName() const override { return "PaymentModule"; }
};

}  // namespace shop
