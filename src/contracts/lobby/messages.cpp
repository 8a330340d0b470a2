/*
 * Registers the lobby's five requests and two signals with the signal bus; the answer types are
 * not listed.
 */
#include "contracts/lobby/messages.h"

namespace contracts {

void DeclareLobbyMessages(SignalBus& bus) {
  bus.Declare<LoadLobbyModuleRequest, OnRefreshLobbySignal, OnLobbyMachineButtonPressedSignal, GetLobbyDataRequest,
              GetExternalButtonRequest, GetExternalLobbyUIRequest, LobbyButtonPressedRequest>();
}

}  // namespace contracts
