#pragma once

#include "core/backend/services.h"
#include "puzzle/prelude.h"

namespace puzzle {

/// The `status` of the event before its prize is claimed, and after.
inline constexpr std::string_view kActive = "active";
inline constexpr std::string_view kFinished = "finished";

inline constexpr char CONFIRM_PUZZLES_ENDPOINT[] = "games-slots/game-event/puzzle-confirm-puzzle-event";

/// The stored state of the event. A refreshed record may lack it at any time.
class IMinigamesService : public virtual Object {
 public:
  virtual std::optional<PuzzleFeatureConfigDto> GetFeatureConfig() const = 0;
  virtual std::optional<PuzzleGameEventDto> GetUserState() const = 0;
};

class MinigamesService final : public IMinigamesService {
 public:
  MinigamesService(Ref<ISessionStorage<AppInfoDto>> appInfoStorage, Ref<ISessionStorage<UserDataDto>> userDataStorage)
      : appInfoStorage(std::move(appInfoStorage)), userDataStorage(std::move(userDataStorage)) {}

  std::optional<PuzzleFeatureConfigDto> GetFeatureConfig() const override;
  std::optional<PuzzleGameEventDto> GetUserState() const override;

 private:
  Ref<ISessionStorage<AppInfoDto>> appInfoStorage;
  Ref<ISessionStorage<UserDataDto>> userDataStorage;
};

/// The base of the popups' services. A request never fails: it is logged, and gives nothing.
class PuzzleServiceBase : public virtual Object {
 public:
  void Inject(Ref<IMinigamesService> minigamesService, Ref<BackendActions> backendActions);

 protected:
  /// For those who have nothing to show without it: throws if there is none.
  PuzzleGameEventDto RequireUserState() const;
  /// Tells the backend that the player has seen the new pieces.
  Task<> TryToConfirm() { co_await actions->Post(CONFIRM_PUZZLES_ENDPOINT); }

  /// False after a failure, which a reply without user data is too. One that only lacks the event has paid: the event
  /// may be over with that very reply.
  template <class T>
  bool IsPaid(const ActionResult<T>& result, std::string_view path) {
    if (result && !result.userData) actions->LogFailure(path, "the reply has no user data");
    return result && result.userData;
  }

  Ref<IMinigamesService> stored;
  Ref<BackendActions> actions;
};

}  // namespace puzzle
