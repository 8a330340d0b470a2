/*
 * Carries plain data between the backend, the slot service and the slot manager. A Fields method
 * pairs members with their JSON keys, and the converters handle grids and texts whose JSON layout
 * needs its own reading. Records without Fields are filled in code, mostly from the user data.
 * Optional and Ref members can be absent, and the service checks the ones it needs before it
 * passes a reply on.
 */
#pragma once

#include "core/records/envelope.h"
#include "slot/prelude.h"

// What the slot exchanges with the backend, and the records that the slot service assembles from it.

namespace slot {

/// Icon ids, as [reel][row]. Row 0 is the top one.
using Grid = std::vector<std::vector<std::string>>;

/// The backend sends a screen row by row. Rows longer than the first lose their extra cells.
struct ScreenElementsReelsDtoConverter {
  // The first row sets the number of reels. No rows give an empty grid, which the service treats
  // as a screen that was not sent.
  static Grid ReadJson(const Json& json);
};

/// Strips arrive reel by reel.
struct ReelsDtoConverter {
  // Strips may differ in length, as each is read on its own.
  static Grid ReadJson(const Json& json);
};

// Reads a flat array as texts, in order. ReelsDtoConverter uses it for each strip.
struct WinLineElementsDtoConverter {
  static std::vector<std::string> ReadJson(const Json& json);
};

enum class BetBalanceType { free, coin };

// Body of the slot info request. The service puts its own slot id in subGamePublicId.
struct GetSlotStateBackendRequestDto : BackendRequestBase {
  std::string appPublicId;
  std::string subGamePublicId;

  void Fields(auto& field) {
    field("appPublicId", appPublicId);
    field("subGamePublicId", subGamePublicId);
  }
};

// Body of a spin request. The bet, its balance and the auto-spin flag come from the caller's
// SlotSpinEntity, the two ids from the service.
struct SpinBackendRequest : BackendRequestBase {
  std::string appPublicId;
  uint64_t bet = 0;
  BetBalanceType betBalanceType = BetBalanceType::free;
  bool isAutoSpin = false;
  std::string subGamePublicId;

  void Fields(auto& field) {
    field("appPublicId", appPublicId);
    field("bet", bet);
    field("betBalanceType", betBalanceType);
    field("isAutoSpin", isAutoSpin);
    field("subGamePublicId", subGamePublicId);
  }
};

// A series of free spins. It comes in replies and is kept in a storage, but the service also makes
// one from the game's own counters when the stored one cannot be used.
struct FreeSpinsDataDto {
  uint64_t bet = 0;
  uint64_t winAmount = 0;  // of the series so far
  // Its JSON key is "amount". The manager shows a negative value as 0.
  int remainingFSAmount = 0;

  void Fields(auto& field) {
    field("bet", bet);
    field("winAmount", winAmount);
    field("amount", remainingFSAmount);
  }
};

/// The slot as the user data describes it.
struct SlotDto {
  struct BonusGameConfig {
    uint64_t minBetForBonusGameAction = 0;

    void Fields(auto& field) { field("minBetForBonusGameAction", minBetForBonusGameAction); }
  };

  struct BonusGame {
    std::optional<BonusGameConfig> config;

    void Fields(auto& field) { field("config", config); }
  };

  std::string id;
  std::string name;
  // Holds the game's minUserLevel.
  int misUserLevel = 0;
  bool available = false;
  // Above 0 it puts the bottom panel into free-spin mode, where freeSpinBet is the only bet
  // offered.
  int freeSpinAmount = 0;
  uint64_t freeSpinBet = 0;
  uint64_t bonusBarLevel = 0;
  uint64_t bonusBarValue = 0;
  uint64_t bonusBarMax = 0;
  uint64_t minBet = 0;
  uint64_t maxBet = 0;
  // May be empty if a bet is known or free spins are left. The first one is the bet to open with
  // when none is known.
  std::vector<uint64_t> bets;
  std::optional<JackpotMultipliersDto> jackpotMultipliersDto;
  // Comes from its own storage, not from the user data, and may be null.
  Ref<const BonusGame> bonusGame;
};

// Reply to the slot info request. The service refuses it without freeSpinData or prevSpin, while
// bonusGame may be null.
struct GetSlotStateBackendResponseDto {
  // The service also makes one from an accepted spin, so that the next state opens on that spin's
  // screen.
  struct PrevSpinState {
    uint64_t bet = 0;
    Grid screenElements;
    Grid screenCalculationElements;  // the slot opens on this one

    void Fields(auto& field) {
      field("bet", bet);
      field("screenElements", screenElements, ScreenElementsReelsDtoConverter{});
      field("screenCalculationElements", screenCalculationElements, ScreenElementsReelsDtoConverter{});
    }
  };

  Ref<const FreeSpinsDataDto> freeSpinData;
  Ref<const PrevSpinState> prevSpin;
  Ref<const SlotDto::BonusGame> bonusGame;

  void Fields(auto& field) {
    field("freeSpinData", freeSpinData);
    field("prevSpin", prevSpin);
    field("bonusGame", bonusGame);
  }
};

struct IconPosition {
  int reelIndex = 0;
  int iconIndex = 0;  // the row

  void Fields(auto& field) {
    field("reelIndex", reelIndex);
    field("iconIndex", iconIndex);
  }
};

// Of a line, only lineNumber and the icon positions go on to the view, through WinLinesOf.
struct WinLineDto {
  int lineId = 0;
  int lineNumber = 0;
  uint64_t lineWinAmount = 0;
  std::vector<std::string> lineElements;
  std::vector<std::string> lineWinElements;
  // Optional so that a missing list differs from an empty one. The service refuses a reply with a
  // missing list, and WinLinesOf relies on that.
  std::optional<std::vector<IconPosition>> winLineIconsPositions;
  int lineMultiplier = 0;
  bool is5OfAKind = false;

  void Fields(auto& field) {
    field("lineId", lineId);
    field("lineNumber", lineNumber);
    field("lineWinAmount", lineWinAmount);
    field("lineElements", lineElements, WinLineElementsDtoConverter{});
    field("lineWinElements", lineWinElements, WinLineElementsDtoConverter{});
    field("winLineIconsPositions", winLineIconsPositions);
    field("lineMultiplier", lineMultiplier);
    field("is5OfAKind", is5OfAKind);
  }
};

/// One screen of a chain of re-spins. The first is the spin's own.
struct SpinResults {
  // Must have the shape of the spin's own screen. frozenElements must too, unless it is empty.
  Grid screenElements;
  Grid frozenElements;  // "False", or the cell stays through the next re-spin
  std::vector<int> reelOffsets;

  void Fields(auto& field) {
    field("screenElements", screenElements, ScreenElementsReelsDtoConverter{});
    field("frozenElements", frozenElements, ScreenElementsReelsDtoConverter{});
    field("reelOffsets", reelOffsets);
  }
};

// Its presence in a spin's reply is what marks a new level for the view.
struct NewLevelDto {
  uint64_t bonus = 0;
  bool bonusesIncreased = false;
  uint64_t newMaxBet = 0;
  std::vector<std::string> newSlots;

  void Fields(auto& field) {
    field("bonus", bonus);
    field("bonusesIncreased", bonusesIncreased);
    field("newMaxBet", newMaxBet);
    field("newSlots", newSlots);
  }
};

// A spin's reply. The service measures its screens against screenElements before the manager reads
// them. When the manager builds a state without a spin, a default one takes its place.
struct SlotSpinActionDataDto : BackendDtoBase {
  Grid screenElements;
  Grid screenCalculationElements;
  Grid reels;
  std::vector<int> reelOffsets;
  uint64_t winAmount = 0;
  std::optional<std::vector<WinLineDto>> winLines;
  bool isBigWin = false;
  bool isHugeWin = false;
  bool isMegaWin = false;
  bool is5OfAKind = false;
  uint64_t bet = 0;
  // Its JSON key is "freeSpins". The manager shows a negative value as 0.
  int wonFreeSpinsAmount = 0;
  std::string subGameName;
  std::optional<NewLevelDto> newLevel;
  bool isFreeSpin = false;
  bool isJackpotMini = false;
  bool isJackpotMinor = false;
  bool isJackpotMajor = false;
  bool isJackpotGrand = false;
  // Goes to the free-spins storage as it came, since the service does not demand it in a spin's
  // reply.
  Ref<const FreeSpinsDataDto> freeSpinsDataDto;
  // When set, bonusRespinReelIds must be present and bonusRespinScreenElements must have the
  // spin's shape.
  bool isBonusRespin = false;
  Grid bonusRespinReels;
  // Indexes of reels in screenElements, without repeats. With five reels {1, 3} passes, while {1,
  // 1} and {5} are refused.
  std::optional<std::vector<int>> bonusRespinReelIds;
  std::vector<int> bonusRespinReelOffsets;
  Grid bonusRespinScreenElements;
  bool isRespin = false;
  std::vector<SpinResults> spins;
  bool hasHidden = false;
  std::string hiddenSymbolId;

  void Fields(auto& field) {
    // This Fields hides the base's, so the base's members are listed only through this call.
    BackendDtoBase::Fields(field);
    field("screenElements", screenElements, ScreenElementsReelsDtoConverter{});
    field("screenCalculationElements", screenCalculationElements, ScreenElementsReelsDtoConverter{});
    field("reels", reels, ReelsDtoConverter{});
    field("reelOffsets", reelOffsets);
    field("winAmount", winAmount);
    field("winLines", winLines);
    field("isBigWin", isBigWin);
    field("isHugeWin", isHugeWin);
    field("isMegaWin", isMegaWin);
    field("is5OfAKind", is5OfAKind);
    field("bet", bet);
    field("freeSpins", wonFreeSpinsAmount);
    field("subGameName", subGameName);
    field("newLevel", newLevel);
    field("isFreeSpin", isFreeSpin);
    field("isJackpotMini", isJackpotMini);
    field("isJackpotMinor", isJackpotMinor);
    field("isJackpotMajor", isJackpotMajor);
    field("isJackpotGrand", isJackpotGrand);
    field("freeSpinData", freeSpinsDataDto);
    field("isBonusRespin", isBonusRespin);
    field("bonusRespinReels", bonusRespinReels, ReelsDtoConverter{});
    field("bonusRespinReelIds", bonusRespinReelIds);
    field("bonusRespinReelOffsets", bonusRespinReelOffsets);
    field("bonusRespinScreenElements", bonusRespinScreenElements, ScreenElementsReelsDtoConverter{});
    field("isRespin", isRespin);
    field("spins", spins);
    field("hasHidden", hasHidden);
    field("hiddenSymbolId", hiddenSymbolId);
  }
};

/// The slot's state, as of the last reply.
struct GetSlotStateDtoResponse {
  SlotDto slotDto;
  uint64_t coinsAmount = 0;
  int level = 0;
  float levelXp = 0;
  float nextLevelXp = 0;
  // Only GetSlotBackendStateDto sets it. Otherwise the manager falls back on the spin's bet, then
  // on the first of bets.
  uint64_t bet = 0;  // to open with; 0 when none is known
  FreeSpinsDataDto freeSpinsDataDto;
  Grid prevSessionScreenElements;
};

struct SlotHourlyBonusDataDto {
  bool isAvailable = false;
  uint64_t availableAt = 0;
  std::string type;
  uint64_t amount = 0;
};

// When no mission is active or waiting to be collected, only availableAt is filled.
struct SlotMissionsDataDto {
  bool isAvailable = false;
  uint64_t availableAt = 0;
  float percent = 0;  // 0 to 100
  std::string description;
};

// The manager uses these two only for the piggy bank's progress.
struct SlotPiggyBankDataDto {
  float currentPrize = 0;
  float maxBankPrize = 0;
};

}  // namespace slot
