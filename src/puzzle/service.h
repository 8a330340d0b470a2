#pragma once

#include "core/backend/services.h"
#include "puzzle/prelude.h"

namespace puzzle {

/// The `status` of the event before its prize is claimed, and after.
inline constexpr std::string_view kActive = "active";
inline constexpr std::string_view kFinished = "finished";

struct PuzzleDiceActionData {
  uint64_t multiplier = 0;  // the face
  uint64_t bonusAmount = 0;

  void Fields(auto& field) {
    field("multiplier", multiplier);
    field("bonusAmount", bonusAmount);
  }
};

struct PuzzleRollDicePopupDto {
  uint64_t winElement = 0;
  uint64_t winAmount = 0;
  uint64_t diceAvailable = 0;
};

/// The stored state of the event, and its requests. A request never fails: it is logged, and gives nothing.
class IMinigamesService : public virtual Object {
 public:
  /// A refreshed record may lack the event at any time.
  virtual std::optional<PuzzleFeatureConfigDto> GetFeatureConfig() const = 0;
  virtual std::optional<PuzzleGameEventDto> GetUserState() const = 0;
  /// For those who have nothing to show without it: throws if there is none.
  PuzzleGameEventDto RequireUserState() const;

  /// Tells the backend that the player has seen the new pieces.
  virtual Task<> TryToConfirm() = 0;
  /// The same, but the stored user data stays as it is.
  virtual Task<> TryToConfirmWithoutStoring() = 0;
  virtual Task<std::optional<PuzzleRollDicePopupDto>> TryToSpin() = 0;
  /// The prize that the backend has paid.
  virtual Task<std::optional<uint64_t>> TryToCollect() = 0;
};

class MinigamesService final : public IMinigamesService {
 public:
  MinigamesService(Ref<ISessionStorage<AppInfoDto>> appInfoStorage, Ref<ISessionStorage<UserDataDto>> userDataStorage,
                   Ref<BackendActions> actions);

  std::optional<PuzzleFeatureConfigDto> GetFeatureConfig() const override;
  std::optional<PuzzleGameEventDto> GetUserState() const override;
  Task<> TryToConfirm() override;
  Task<> TryToConfirmWithoutStoring() override;
  Task<std::optional<PuzzleRollDicePopupDto>> TryToSpin() override;
  Task<std::optional<uint64_t>> TryToCollect() override;

 private:
  /// False after a failure, which a reply without user data is too.
  template <class T>
  bool IsPaid(const ActionResult<T>& result, std::string_view path);

  Ref<ISessionStorage<AppInfoDto>> appInfoStorage;
  Ref<ISessionStorage<UserDataDto>> userDataStorage;
  Ref<BackendActions> actions;
};

}  // namespace puzzle
