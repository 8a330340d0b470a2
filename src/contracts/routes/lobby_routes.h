/*
 * Declares the lobby's side of the routing: `InstallBindings` ties the handlers to their messages,
 * and the bus calls them from then on.
 */
#pragma once

#include "contracts/lobby/messages.h"
#include "contracts/routes/proxy_installer.h"

namespace contracts {

/// Gathers what the other modules offer the lobby, and carries its taps to them.
class LobbyModuleMessagingProxyInstaller final : public ProxyInstaller {
 public:
  void InstallBindings() override;

 private:
  Task<GetLobbyDataResponse> HandleGetLobbyDataRequest();
  void HandleMachineButtonPressed(const OnLobbyMachineButtonPressedSignal& signal);
  void HandleSessionStorageChanged(const OnSessionStorageChangedSignal& signal);
  Task<> HandleLobbyButtonPressedRequest(LobbyButtonPressedRequest request);
  Task<GetExternalButtonResponse> HandleGetExternalButtonRequest(GetExternalButtonRequest request);
  Task<GetExternalLobbyUIResponse> HandleGetExternalLobbyUIRequest(GetExternalLobbyUIRequest request);

  // `Request` needs a `CancellationToken` member, and its answer exactly one member. The body is
  // in the .cpp, so the template can be used only there.
  template <class Request>
  Task<GetExternalButtonResponse> AskForObject(Request request, CancellationToken token);
};

}  // namespace contracts
