#pragma once

#include "lobby/data/entities.h"
#include "lobby/data/lobby_service.h"
#include "lobby/lobby_view_loader.h"

namespace lobby {

/// Turns the service's records into what the lobby shows.
class ILobbyManager : public virtual Object {
 public:
  /// Each placeholder goes to the button with the lowest priority, and among equals to the first. Every banner stays.
  virtual Task<LobbyViewData> GetLobbyViewData() = 0;

  /// In display order, the coming-soon tile last. None if the token is cancelled.
  virtual Task<std::vector<LobbyMachineButtonEntity>> GetLobbyMachineEntities(CancellationToken token) = 0;

  virtual void Dispose() = 0;
};

class LobbyManager final : public ILobbyManager {
 public:
  LobbyManager(Ref<ILobbyService> service, Ref<ILobbyViewLoader> loader);

  Task<LobbyViewData> GetLobbyViewData() override;
  Task<std::vector<LobbyMachineButtonEntity>> GetLobbyMachineEntities(CancellationToken token) override;
  void Dispose() override { loader->Dispose(); }

 private:
  Ref<ILobbyService> service;
  Ref<ILobbyViewLoader> loader;
};

}  // namespace lobby
