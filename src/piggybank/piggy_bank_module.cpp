/*
 * Binds the piggy bank's services, loader and popup controllers in the module's container, and
 * opens its popup when a request for it arrives on the event bus.
 */
#include "piggybank/piggy_bank_module.h"

#include "core/scene/scene_token.h"
#include "piggybank/piggy_bank_popups.h"
#include "platform/scene/component_registry.h"

namespace piggybank {
namespace {

class PiggyBankModuleSignalsInstaller final : public SignalsInstaller {
 public:
  void InstallBindings() override {
    eventBus->Serve<PiggyBankPopupShouldBeOpenRequest>(this, &PiggyBankModuleSignalsInstaller::OpenPopup);
  }

 private:
  Task<> OpenPopup(const PiggyBankPopupShouldBeOpenRequest& request) {
    // The popup lives by the current scene's token. Place is passed on so that a purchase made in
    // the popup can report where it was opened from.
    return container->Resolve<IPiggyBankViewManager>()->Show(request.Place, CurrentSceneToken(*container));
  }
};

}  // namespace

void PiggyBankModuleInstaller::InstallBindings() {
  container->Bind<IPiggyBankViewManager, PiggyBankViewManager>();
  container->Bind<IPiggyBankManager, PiggyBankManager>();
  container->Bind<IPiggyBankSuccessViewManager, PiggyBankSuccessViewManager>();
  container->Bind<IPiggyBankService, PiggyBankService>();
  container->Bind<IPiggyBankViewLoader, PiggyBankViewLoader>();
  container->Install<PiggyBankModuleSignalsInstaller>();
}

void PiggyBankModuleGlobalInstaller::RegisterComponents(ComponentRegistry& registry) {
  registry.Add<PiggyBankPopupView, PiggyBankPaymentItemView, PiggyBankPaymentSuccessPopup>();
}

void PiggyBankModuleGlobalInstaller::InstallBindings() {
  // Keep this before the base class's InstallBindings, since the module's signals installer serves
  // a message declared here.
  DeclarePiggyBankMessages(*container->Resolve<SignalBus>());
  GlobalInstallerBase::InstallBindings();
}

}  // namespace piggybank
