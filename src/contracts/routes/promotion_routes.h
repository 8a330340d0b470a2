#pragma once

#include "contracts/inapp/messages.h"
#include "contracts/routes/proxy_installer.h"

namespace contracts {

/// From the puzzle's main popup to the shop and the special offer.
class MinigamesModuleMessagingProxyInstaller final : public ProxyInstaller {
 public:
  void InstallBindings() override;

 private:
  void HandleOnShopButtonClickedSignal();
  void HandleOnSpecialOfferButtonClickedSignal();
};

/// From a tap on an in-app message to what it advertises.
class InAppMessagingProxyInstaller final : public ProxyInstaller {
 public:
  void InstallBindings() override;

 private:
  void OpenShopSignalHandler();
  void OpenPuzzleSignalHandler();
  void OpenSlotSignalHandler(const OpenSlotSignal& signal);
};

}  // namespace contracts
