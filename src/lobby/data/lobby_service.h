#pragma once

#include "contracts/lobby/messages.h"
#include "core/records/user_data.h"
#include "core/storage/session_storage.h"
#include "lobby/prelude.h"

namespace lobby {

struct MachinesDtoEntity {
  GameDto game;
  int orderIndex = -1;  // in the user data's `gamesOrder`; -1 if it is not listed
};

struct GetGamesDtoResponse {
  std::vector<MachinesDtoEntity> Games;
};

/// The lobby's sources: the stored user data, and what the other modules offer.
class ILobbyService : public virtual Object {
 public:
  /// The default buttons and the default banner come after those that are offered.
  virtual Task<GetLobbyDataResponse> GetLobbyViewData() = 0;
  virtual Task<GetGamesDtoResponse> GetMachinesData() = 0;
};

class LobbyService final : public ILobbyService {
 public:
  LobbyService(Ref<IEventBus> eventBus, Ref<ISessionStorage<UserDataDto>> userDataStorage);

  Task<GetLobbyDataResponse> GetLobbyViewData() override;
  Task<GetGamesDtoResponse> GetMachinesData() override;

  static std::vector<LobbyExternalButtonDto> GetDefaultButtons();
  static LobbyExternalButtonDto GetDefaultBanner();

 private:
  Ref<IEventBus> eventBus;
  Ref<ISessionStorage<UserDataDto>> userDataStorage;
};

}  // namespace lobby
