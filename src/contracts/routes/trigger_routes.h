#pragma once

#include "contracts/routes/proxy_installer.h"
#include "core/triggers/signals_handler.h"
#include "core/triggers/triggers.h"

namespace contracts {

/// Passes every trigger to the handlers that the modules installed before it have exported.
class SignalsHandlerProxyInstaller final : public ProxyInstaller {
 public:
  void InstallBindings() override;
};

/// From the login on, offers a wheel of fortune whenever the player holds a spin for it: the free one first.
class WOFModuleSignalsHandler final : public ISignalsHandler<OnTriggerFiredSignal> {
 public:
  WOFModuleSignalsHandler(Ref<IEventBus> eventBus, Ref<ISessionStorage<UserDataDto>> backendUserDataManager)
      : eventBus(std::move(eventBus)), backendUserDataManager(std::move(backendUserDataManager)) {}

  int Order() const override { return 30; }
  Task<> HandleSignal(OnTriggerFiredSignal signal) override;

 private:
  void OnSessionStorageChanged(const OnSessionStorageChangedSignal& signal);
  void ShowPopup();

  Ref<IEventBus> eventBus;
  Ref<ISessionStorage<UserDataDto>> backendUserDataManager;
  bool isWatching = false;
};

}  // namespace contracts
