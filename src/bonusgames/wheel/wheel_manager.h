/*
 * Declares the replies of the wheel's backend, the service that requests them and the manager that
 * turns them into view records. Two ids run through the calls: one names the slot, the inner one a
 * single running game. The inner id arrives with the game's state, so `GetViewEntity` has to
 * succeed before `SelectItem` can be called.
 */
#pragma once

#include "bonusgames/bonus_game.h"
#include "bonusgames/bonus_game_service.h"
#include "bonusgames/wheel/wheel_entity.h"

namespace bonusgames {

struct BonusGameRecoveryStatus {
  int totalMultiplier = 0;  // 0 unless the game was under way

  void Fields(auto& field) { field("totalMultiplier", totalMultiplier); }
};

// `bonusGameId` is the inner id here, and ends up in `BonusGameInnerId`. The status is optional
// because a reply with errors can come without it.
struct GetBonusGameStateDto : BonusGameDtoBase {
  std::string bonusGameId;
  std::optional<BonusGameRecoveryStatus> recoveryStatus;

  void Fields(auto& field) {
    BonusGameDtoBase::Fields(field);
    field("bonusGameId", bonusGameId);
    // The key in the reply differs from the member's name.
    field("bonusGameStatus", recoveryStatus);
  }
};

// `sectorOffset` is an index into the client's own sector table, and the `status` "finished" ends
// the game. The label on the wheel shows `totalMultiplier`, not `multiplier`.
struct SelectItemBonusGameDto : BonusGameDtoBase {
  std::string color;
  int multiplier = 0;
  int sectorOffset = 0;
  std::string status;
  int totalMultiplier = 0;
  uint64_t winAmount = 0;
  std::string subGameName;

  void Fields(auto& field) {
    BonusGameDtoBase::Fields(field);
    field("color", color);
    field("multiplier", multiplier);
    field("sectorOffset", sectorOffset);
    field("status", status);
    field("totalMultiplier", totalMultiplier);
    field("winAmount", winAmount);
    field("subGameName", subGameName);
  }
};

/// The wheel's two requests. A failure is logged and gives nothing.
class ISpinTheWheelService : public virtual Object {
 public:
  // A reply in which the backend reports errors is still returned, so the caller has to look at
  // `errors` too.
  virtual Task<std::optional<GetBonusGameStateDto>> GetBonusGameState(std::string bonusGameId) = 0;
  /// `item` is the chosen colour.
  virtual Task<std::optional<SelectItemBonusGameDto>> SelectItem(std::string bonusGameId, std::string bonusGameInnerId,
                                                                 std::string item) = 0;
};

/// Its records are `SpinTheWheelViewEntity`s, and null after a request that failed or was refused.
class ISpinTheWheelManager : public IBonusGameManager {
 public:
  // `innerBonusGameId` is the `BonusGameInnerId` of the record from `GetViewEntity`.
  virtual Task<Ref<SpinTheWheelViewEntity>> SelectItem(std::string bonusGameId, std::string innerBonusGameId,
                                                       std::string selectedItem) = 0;
};

class SpinTheWheelService final : public ISpinTheWheelService, public BonusGameServiceBase {
 public:
  using BonusGameServiceBase::BonusGameServiceBase;

  Task<std::optional<GetBonusGameStateDto>> GetBonusGameState(std::string bonusGameId) override;
  Task<std::optional<SelectItemBonusGameDto>> SelectItem(std::string bonusGameId, std::string bonusGameInnerId,
                                                         std::string item) override;

 private:
  std::string GetBonusGameStateUrl(const std::string& bonusGameId) const;
  std::string SelectItemBonusGameStateUrl(const std::string& bonusGameId) const;
};

// Remembers nothing between calls; the caller keeps the inner id and hands it in with each choice.
class SpinTheWheelManager final : public ISpinTheWheelManager {
 public:
  explicit SpinTheWheelManager(Ref<ISpinTheWheelService> service) : service(std::move(service)) {}

  // Returns the base type because an override cannot narrow the type inside a `Task`; the caller
  // casts the record down.
  Task<Ref<BonusGameViewEntityBase>> GetViewEntity(std::string bonusGameId) override;
  Task<Ref<SpinTheWheelViewEntity>> SelectItem(std::string bonusGameId, std::string innerBonusGameId,
                                               std::string selectedItem) override;

 private:
  Ref<ISpinTheWheelService> service;
};

}  // namespace bonusgames
