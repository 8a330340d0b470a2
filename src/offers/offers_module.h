#pragma once

#include "framework/modules/global_installer.h"
#include "offers/prelude.h"

namespace offers {

class SpecialOfferModuleInstaller final : public Installer {
 public:
  void InstallBindings() override;
};

/// The special offers: one package of coins, for as long as the backend keeps its window open.
class SpecialOfferModuleGlobalInstaller final
    : public GlobalInstallerBase<SpecialOfferModuleGlobalInstaller, SpecialOfferModuleInstaller> {
 public:
  static void RegisterComponents(ComponentRegistry& registry);
  void InstallBindings() override;

 private:
  std::string SubContainerName() const override { return "SpecialOfferModule"; }
};

}  // namespace offers
