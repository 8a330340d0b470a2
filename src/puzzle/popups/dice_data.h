/*
 * Declares the data and interfaces for rolling the dice and for showing their sum. A spin's reply
 * becomes a roll DTO in the service, and the manager adds the progress text to it. The entities
 * join texts with sprites for the views. The dice service keeps state between calls, while the win
 * popup's manager works only from the amount it is given.
 */
#pragma once

#include "puzzle/loader.h"
#include "puzzle/service.h"

// The rolls of the dice, and what their two popups are made of.

namespace puzzle {

// The part of a spin's reply that belongs to this action. Fields ties each member to its name in
// the data.
struct PuzzleDiceActionData {
  uint64_t multiplier = 0;  // the face
  uint64_t bonusAmount = 0;

  void Fields(auto& field) {
    field("multiplier", multiplier);
    field("bonusAmount", bonusAmount);
  }
};

struct PuzzleDicePopupDto {
  uint64_t maxWinAmount = 0;
  uint64_t rollsCount = 0;
};

/// A default one stands for a failed roll.
struct PuzzleRollDicePopupDto {
  // Must be tested first: after a failure isFinish is false too, so that flag alone doesn't tell
  // whether to roll on.
  bool isSuccess = false;
  uint64_t winElement = 0;
  // The dice at the start of the series, not those left.
  uint64_t rollsCount = 0;
  // Counted from 1 for the first die spent: a start of 3 with 1 left gives 2.
  uint64_t currentRoll = 0;
  bool isFinish = false;
  // What this roll alone won. The view manager adds the rolls up.
  uint64_t winAmount = 0;
};

// Extends the service's result, so the caller can check success and add up the coins without a
// second lookup.
struct PuzzleRollDicePopupData : PuzzleRollDicePopupDto {
  std::string rollProgressText;  // empty after a failure
};

struct PuzzleDicePopupData {
  std::string maxWinAmountText;
  std::string messageText;
  std::string rollProgressText;
  std::string buttonText;
};

// What the view receives on opening. Later rolls change the view through a smaller entity of their
// own.
struct PuzzleDicePopupEntity : PuzzleDicePopupData {
  struct PopupSprites {
    Ref<Sprite> PopupBackgroundSprite;
    Ref<Sprite> RollButtonSprite;
    Ref<Sprite> LabelSprite;
    Ref<Sprite> TitleSprite;
  };

  PopupSprites sprites;
};

class IPuzzleDicePopupService : public virtual Object {
 public:
  /// The rolls are counted from here.
  virtual PuzzleDicePopupDto GetDicePopupDto() = 0;
  // Spends a die if the backend accepts the spin. A spin that isn't paid yields the default DTO.
  virtual Task<PuzzleRollDicePopupDto> TryToSpin() = 0;
};

class PuzzleDicePopupService final : public IPuzzleDicePopupService, public PuzzleServiceBase {
 public:
  PuzzleDicePopupDto GetDicePopupDto() override;
  Task<PuzzleRollDicePopupDto> TryToSpin() override;

 private:
  static constexpr char SPIN_ENDPOINT[] = "games-slots/game-event/puzzle-dice-spin";

  // Set by GetDicePopupDto and read by each spin. Until then it is 0, and progress would read 0 of
  // 0.
  uint64_t startDiceCount = 0;
};

class IPuzzleDicePopupManager : public virtual Object {
 public:
  // Also restarts the service's roll count, so call it once per showing, before TryToRoll.
  virtual Task<PuzzleDicePopupData> GetDicePopupData() = 0;
  virtual Task<PuzzleRollDicePopupData> TryToRoll() = 0;
};

class PuzzleDicePopupManager final : public IPuzzleDicePopupManager, public PuzzleManagerBase {
 public:
  explicit PuzzleDicePopupManager(Ref<IPuzzleDicePopupService> popupService) : popupService(std::move(popupService)) {}

  Task<PuzzleDicePopupData> GetDicePopupData() override;
  Task<PuzzleRollDicePopupData> TryToRoll() override;

 private:
  Ref<IPuzzleDicePopupService> popupService;
};

class IPuzzleDicePopupLoader : public virtual ILoader {
 public:
  virtual Task<Ref<Template>> LoadDicePopupAsset(CancellationToken token) = 0;
  virtual Task<PuzzleDicePopupEntity::PopupSprites> LoadDicePopupSprites(CancellationToken token) = 0;
  // Loaded after each successful roll, because the face isn't known before the reply.
  virtual Task<Ref<Sprite>> LoadWinElement(uint64_t face, CancellationToken token) = 0;
};

class PuzzleDicePopupLoader final : public IPuzzleDicePopupLoader, public PuzzleLoaderBase {
 public:
  using PuzzleLoaderBase::PuzzleLoaderBase;

  Task<Ref<Template>> LoadDicePopupAsset(CancellationToken token) override;
  Task<PuzzleDicePopupEntity::PopupSprites> LoadDicePopupSprites(CancellationToken token) override;
  Task<Ref<Sprite>> LoadWinElement(uint64_t face, CancellationToken token) override;
};

struct PuzzleDiceWinPopupData {
  std::string winAmountText;
  std::string wonLabelText;
  std::string buttonText;
};

struct PuzzleDiceWinPopupEntity : PuzzleDiceWinPopupData {
  struct PopupSprites {
    Ref<Sprite> PopupBackgroundSprite;
    Ref<Sprite> AmountPanelSprite;
    Ref<Sprite> BackToGameButtonSprite;
    Ref<Sprite> TitleSprite;
  };

  PopupSprites sprites;
};

class IPuzzleDiceWinPopupManager : public virtual Object {
 public:
  // Takes the sum of all rolls and only formats it. Nothing is paid here.
  virtual Task<PuzzleDiceWinPopupData> GetDiceWinPopupData(uint64_t winAmount) = 0;
};

class PuzzleDiceWinPopupManager final : public IPuzzleDiceWinPopupManager, public PuzzleManagerBase {
 public:
  Task<PuzzleDiceWinPopupData> GetDiceWinPopupData(uint64_t winAmount) override;
};

class IPuzzleDiceWinPopupLoader : public virtual ILoader {
 public:
  virtual Task<Ref<Template>> LoadDiceWinPopupAsset(CancellationToken token) = 0;
  virtual Task<PuzzleDiceWinPopupEntity::PopupSprites> LoadDiceWinPopupSprites(CancellationToken token) = 0;
};

class PuzzleDiceWinPopupLoader final : public IPuzzleDiceWinPopupLoader, public PuzzleLoaderBase {
 public:
  using PuzzleLoaderBase::PuzzleLoaderBase;

  Task<Ref<Template>> LoadDiceWinPopupAsset(CancellationToken token) override;
  Task<PuzzleDiceWinPopupEntity::PopupSprites> LoadDiceWinPopupSprites(CancellationToken token) override;
};

}  // namespace puzzle
