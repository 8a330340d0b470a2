/*
 * Wires two login bonuses into the container and starts them from trigger signals. Each module's
 * installer binds a service, a manager, a view manager, a loader and a trigger handler, and its
 * global installer exports the handler type. When a trigger fires, a handler checks the trigger
 * type and the availability flag in the stored user data, and resolves its view manager if both
 * hold. The modules bind some of the same interfaces to different classes, so their bindings must
 * stay in separate containers.
 */
#include "bonuses/welcome/welcome_modules.h"

#include "bonuses/welcome/welcome_back_bonus.h"
#include "contracts/welcomebonus/messages.h"
#include "core/triggers/signals_handler.h"
#include "core/triggers/triggers.h"
#include "platform/scene/component_registry.h"

namespace bonuses {
namespace {

using TriggerHandler = ISignalsHandler<OnTriggerFiredSignal>;

// Keeps the container rather than a view manager, so that a view manager is resolved only once its
// bonus is due.
class LoginBonusSignalsHandler : public TriggerHandler {
 public:
  LoginBonusSignalsHandler(Ref<ISessionStorage<UserDataDto>> backendUserDataStorage, Ref<Container> container)
      : backendUserDataStorage(std::move(backendUserDataStorage)), container(std::move(container)) {}

 protected:
  Ref<ISessionStorage<UserDataDto>> backendUserDataStorage;
  Ref<Container> container;
};

class WelcomeBonusModuleSignalsHandler final : public LoginBonusSignalsHandler {
 public:
  using LoginBonusSignalsHandler::LoginBonusSignalsHandler;

  // The welcome-back handler returns 10, so the two never tie.
  int Order() const override { return 0; }

  Task<> HandleSignal(OnTriggerFiredSignal signal) override {
    // The trigger type is tested first, so any other trigger ends here without a read of the user
    // data.
    if (signal.Is(TriggerType::OnFirstLogin) && backendUserDataStorage->DataOrEmpty()->welcomeBonus.isAvailable) {
      co_await container->Resolve<IWelcomeBonusViewManager>()->ShowPopup({});
    }
  }
};

class WelcomeBackBonusModuleSignalsHandler final : public LoginBonusSignalsHandler {
 public:
  using LoginBonusSignalsHandler::LoginBonusSignalsHandler;

  int Order() const override { return 10; }

  Task<> HandleSignal(OnTriggerFiredSignal signal) override {
    if (signal.Is(TriggerType::OnLogin) && backendUserDataStorage->DataOrEmpty()->welcomeBackBonus.isAvailable) {
      co_await container->Resolve<IWelcomeBackBonusViewManager>()->Collect({});
    }
  }
};

}  // namespace

void WelcomeBonusModuleInstaller::InstallBindings() {
  container->Bind<IWelcomeBonusService, WelcomeBonusService>();
  container->Bind<IWelcomeBonusManager, WelcomeBonusManager>();
  container->Bind<IWelcomeBonusViewManager, WelcomeBonusViewManager>();
  container->Bind<IWelcomeBonusLoader, WelcomeBonusLoader>();
  container->Bind<TriggerHandler, WelcomeBonusModuleSignalsHandler>();
}

void WelcomeBonusModuleGlobalInstaller::RegisterComponents(ComponentRegistry& registry) {
  registry.Add<WelcomeBonusCollectPopupView>();
}

void WelcomeBonusModuleGlobalInstaller::InstallBindings() {
  DeclareWelcomeBonusMessages(*container->Resolve<SignalBus>());
  GlobalInstallerBase::InstallBindings();
  // The handler is bound by the module's own installer, so the export comes after the base call.
  Export<TriggerHandler>();
}

void WelcomeBackBonusModuleInstaller::InstallBindings() {
  // The other module binds this interface to WelcomeBonusService, while WelcomeBonusManager serves
  // both.
  container->Bind<IWelcomeBonusService, WelcomeBackBonusService>();
  container->Bind<IWelcomeBonusManager, WelcomeBonusManager>();
  container->Bind<IWelcomeBackBonusViewManager, WelcomeBackBonusViewManager>();
  container->Bind<IWelcomeBonusLoader, WelcomeBackBonusLoader>();
  container->Bind<TriggerHandler, WelcomeBackBonusModuleSignalsHandler>();
}

void WelcomeBackBonusModuleGlobalInstaller::RegisterComponents(ComponentRegistry& registry) {
  registry.Add<WelcomeBackBonusCollectPopupView>();
}

void WelcomeBackBonusModuleGlobalInstaller::InstallBindings() {
  GlobalInstallerBase::InstallBindings();
  Export<TriggerHandler>();
}

}  // namespace bonuses
