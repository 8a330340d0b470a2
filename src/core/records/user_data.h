/*
 * Holds a snapshot of the player's state as plain records, each with one field list that names its
 * JSON keys for reading and writing alike. `UserDataDto` is the root: its `ReadJson` walks the
 * tree, handing games and offers to converters and each coin balance to a reader of its own.
 * Numbers start at zero and texts and lists start empty, so a default record is fully defined. A
 * member left out of its list is neither read nor written, and a comparison by JSON does not
 * notice when it changes.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "platform/json/fields.h"

// The player's whole state, as the backend sends it. A sub-record that a reply lacks reads as an empty one. Times
// whose names end in "At" are Unix seconds.

namespace core {

struct BalancesDto {
  struct CoinDto {
    uint64_t value = 0;
    std::string text;
    /// Whether the reply named the value, "0" among them. A record that leaves its coins out states none.
    bool isStated = false;

    // `isStated` is left out because it is no JSON key: `ReadJson` works it out. Two coins that
    // differ only in it therefore write the same JSON.
    void Fields(auto& field) {
      field("value", value);
      field("text", text);
    }
    // Needed because the field list alone cannot show whether a key was there. Null gives a
    // default coin, with `isStated` false.
    static CoinDto ReadJson(const Json& json);
  };
  using WheelDto = CoinDto;  // counts spins

  WheelDto wheel;
  CoinDto coin;
  WheelDto wheel_premium;

  void Fields(auto& field) {
    field("wheel", wheel);
    field("coin", coin);
    field("wheel_premium", wheel_premium);
  }
};

struct WelcomeBonusDto {
  bool isAvailable = false;
  float amount = 0;

  void Fields(auto& field) {
    field("isAvailable", isAvailable);
    field("amount", amount);
  }
};

using WelcomeBackBonusDto = WelcomeBonusDto;

// These two keys are the form that `RewardsConverter` falls back on when an entry has no
// "balanceCode".
struct GiftDto {
  std::string type;
  uint64_t amount = 0;

  void Fields(auto& field) {
    field("type", type);
    field("amount", amount);
  }
};

struct DailyGiftsDto {
  bool isAvailable = false;
  int currentDay = 0;
  std::vector<GiftDto> pendingGifts;
  std::vector<std::vector<GiftDto>> roundGifts;  // one list for each day
  int round = 0;

  void Fields(auto& field) {
    field("isAvailable", isAvailable);
    field("currentDay", currentDay);
    field("pendingGifts", pendingGifts);
    field("roundGifts", roundGifts);
    field("round", round);
  }
};

struct DailyCoinsDto {
  bool isAvailable = false;
  uint64_t availableAt = 0;
  uint64_t amount = 0;

  void Fields(auto& field) {
    field("isAvailable", isAvailable);
    field("availableAt", availableAt);
    field("amount", amount);
  }
};

struct HourlyCoinsDto : DailyCoinsDto {
  int nextPrizeNumber = 0;
  std::string type;

  // This hides the base's list instead of overriding it, so the base must be called by name.
  // Without that call "isAvailable", "availableAt" and "amount" would be lost. All five keys sit
  // side by side in one JSON object.
  void Fields(auto& field) {
    DailyCoinsDto::Fields(field);
    field("nextPrizeNumber", nextPrizeNumber);
    field("type", type);
  }
};

struct FreeCoinsDto {
  DailyCoinsDto daily;
  HourlyCoinsDto hourly;

  void Fields(auto& field) {
    field("daily", daily);
    field("hourly", hourly);
  }
};

struct LevelDto {
  int level = 0;
  float levelXp = 0;
  float nextLevelXp = 0;

  void Fields(auto& field) {
    field("level", level);
    field("levelXp", levelXp);
    field("nextLevelXp", nextLevelXp);
  }
};

struct PiggyBankDto {
  uint64_t minPiggyBank = 0;
  uint64_t maxPiggyBank = 0;
  uint64_t amount = 0;
  int percent = 0;
  float price = 0;
  std::string skuId;

  void Fields(auto& field) {
    field("minPiggyBank", minPiggyBank);
    field("maxPiggyBank", maxPiggyBank);
    field("amount", amount);
    field("percent", percent);
    field("price", price);
    // The key differs from the member's name. `OfferDto` uses the same key, but `PremiumWheelDto`
    // has another one.
    field("productIdentifier", skuId);
  }
};

/// The royal wheel's offer.
struct PremiumWheelDto {
  int amount = 0;
  float price = 0;
  std::string skuId;

  void Fields(auto& field) {
    field("amount", amount);
    field("price", price);
    field("rokuProductIdentifier", skuId);
  }
};

struct MissionDto {
  std::string title;
  uint64_t amount = 0;
  std::string progressTitle;
  int progressPercent = 0;
  std::string status;

  void Fields(auto& field) {
    field("title", title);
    field("amount", amount);
    field("progressTitle", progressTitle);
    field("progressPercent", progressPercent);
    field("status", status);
  }
};

// In an empty record `endAt` is 0, which as Unix seconds lies in 1970, so a countdown to it has
// long run out.
struct MissionsDto {
  uint64_t endAt = 0;
  std::vector<MissionDto> list;

  void Fields(auto& field) {
    field("endAt", endAt);
    field("list", list);
  }
};

// Serves as the whole record of `OpenToAll`, and as the base to which the puzzle and bingo events
// add their own keys.
struct GameEventDto {
  // The only flag in these records that starts as true: a default event counts as available until
  // the reply says otherwise.
  bool isFeatureAvailable = true;
  std::string status;

  void Fields(auto& field) {
    field("isFeatureAvailable", isFeatureAvailable);
    field("status", status);
  }
};

struct PuzzleValueDto {
  // Text, unlike the other members whose names end in "At", so it cannot be compared with them as
  // a number.
  std::string collectedAt;
  bool confirmed = false;  // the player has seen the piece
  bool isNew = false;

  void Fields(auto& field) {
    field("collectedAt", collectedAt);
    field("confirmed", confirmed);
    field("isNew", isNew);
  }
};

struct PuzzleGameEventDto : GameEventDto {
  // The index stays text, as JSON object keys are: piece 3 is found under "3".
  OrderedMap<PuzzleValueDto> puzzleCollection;  // by piece index
  bool eventCompleted = false;
  uint64_t eventBonusAmount = 0;
  uint64_t diceAvailable = 0;
  uint64_t diceMaxAmount = 0;
  // Read as a number of its own. Nothing here derives it from the `confirmed` flags, so changing a
  // piece's flag does not change this count.
  uint64_t unconfirmedPuzzles = 0;

  void Fields(auto& field) {
    GameEventDto::Fields(field);
    field("puzzleCollection", puzzleCollection);
    field("eventCompleted", eventCompleted);
    field("eventBonusAmount", eventBonusAmount);
    field("diceAvailable", diceAvailable);
    field("diceMaxAmount", diceMaxAmount);
    field("unconfirmedPuzzles", unconfirmedPuzzles);
  }
};

// One cell rather than a whole card: `BingoGameEventDto::card` holds rows of these, so
// `card[1][3]` is the fourth cell of the second row.
struct BingoCardDto {
  std::string color;
  std::string symbol;
  uint64_t number = 0;
  bool collected = false;
  bool isWin = false;

  void Fields(auto& field) {
    field("color", color);
    field("symbol", symbol);
    field("number", number);
    field("collected", collected);
    field("isWin", isWin);
  }
};

struct BingoGameEventDto : GameEventDto {
  std::vector<std::vector<BingoCardDto>> card;  // row by row
  bool isBingo = false;
  uint64_t pendingBallsCount = 0;
  uint64_t eventBonusAmount = 0;
  uint64_t bingoTurn = 0;

  void Fields(auto& field) {
    GameEventDto::Fields(field);
    field("card", card);
    field("isBingo", isBingo);
    field("pendingBallsCount", pendingBallsCount);
    field("eventBonusAmount", eventBonusAmount);
    field("bingoTurn", bingoTurn);
  }
};

/// An event that does not run is absent.
struct GameEventsDto {
  // Optional because a default event would claim to be available; only the empty optional shows
  // that it does not run. Check it before reading a member.
  std::optional<PuzzleGameEventDto> Puzzle;
  std::optional<BingoGameEventDto> Bingo;
  std::optional<GameEventDto> OpenToAll;

  void Fields(auto& field) {
    field("Puzzle", Puzzle);
    field("Bingo", Bingo);
    field("OpenToAll", OpenToAll);
  }
};

struct JackpotMultipliersDto {
  double jackpotMini = 0;
  double jackpotMinor = 0;
  double jackpotMajor = 0;
  double jackpotGrand = 0;

  void Fields(auto& field) {
    // The keys read like flags, but the values are numbers, so the members go without the "is".
    field("isJackpotMini", jackpotMini);
    field("isJackpotMinor", jackpotMinor);
    field("isJackpotMajor", jackpotMajor);
    field("isJackpotGrand", jackpotGrand);
  }
};

/// One slot machine, as this player has it.
struct GameDto {
  std::string id;
  std::string name;  // the slot's asset keys derive from it
  int minUserLevel = 0;
  bool available = false;
  int freeSpinAmount = 0;
  uint64_t freeSpinBet = 0;
  uint64_t bonusBarLevel = 0;
  uint64_t bonusBarValue = 0;
  uint64_t bonusBarMax = 0;
  uint64_t minBet = 0;
  uint64_t maxBet = 0;
  // Empty means that the game came without multipliers, which differs from four multipliers of 0.
  std::optional<JackpotMultipliersDto> jackpotMultipliers;
  // Kept as it arrives: reading neither sorts the bets nor holds them to the range from `minBet`
  // to `maxBet`.
  std::vector<uint64_t> availableBets;
  bool isOpenToAll = false;
  bool isDevMode = false;
  bool isMaintenance = false;
  bool isNew = false;
  bool isFeatured = false;

  void Fields(auto& field) {
    // The first three keys are the backend's names and differ from the members. A member can be
    // renamed freely, but a changed key would no longer match the reply.
    field("subGamePublicId", id);
    field("subGameName", name);
    field("minimumUserLevel", minUserLevel);
    field("available", available);
    field("freeSpinAmount", freeSpinAmount);
    field("freeSpinBet", freeSpinBet);
    field("bonusBarLevel", bonusBarLevel);
    field("bonusBarValue", bonusBarValue);
    field("bonusBarMax", bonusBarMax);
    field("minBet", minBet);
    field("maxBet", maxBet);
    field("jackpotMultipliers", jackpotMultipliers);
    field("availableBets", availableBets);
    field("isOpenToAll", isOpenToAll);
    field("isDevMode", isDevMode);
    field("isMaintenance", isMaintenance);
    field("isNew", isNew);
    field("isFeatured", isFeatured);
  }
};

struct GamesDto {
  std::vector<GameDto> games;

  /// The first game with that id, or null.
  const GameDto* Find(std::string_view id) const;

  // Describes an object with a "games" list inside, whereas `GamesDtoConverter` reads the keyed
  // object directly. The two forms do not mirror each other.
  void Fields(auto& field) { field("games", games); }
};

struct PrizeDto {
  std::string balanceCode;  // "coin" for coins
  uint64_t amount = 0;

  void Fields(auto& field) {
    field("balanceCode", balanceCode);
    field("amount", amount);
  }
};

struct OfferDto {
  std::string skuId;
  std::string name;
  double price = 0;
  uint64_t oldPrize = 0;
  // One offer can grant several balances at once, each entry with its own code and amount.
  std::vector<PrizeDto> prize;

  void Fields(auto& field) {
    field("productIdentifier", skuId);
    field("name", name);
    field("price", price);
    field("oldPrize", oldPrize);
    field("prize", prize);
  }
};

struct OffersDto {
  std::vector<OfferDto> offers;

  void Fields(auto& field) { field("offers", offers); }
};

// Games and offers arrive as objects keyed by id, and are kept as lists in the order of those keys.
struct GamesDtoConverter {
  static GamesDto ReadJson(const Json& json);
};

// The key of each offer is lost in reading, and `OfferDto` has no member for it, so afterwards
// `skuId` has to tell offers apart.
struct OffersDtoConverter {
  static OffersDto ReadJson(const Json& json);
};

struct UserDataDto {
  BalancesDto balances;
  WelcomeBonusDto welcomeBonus;
  WelcomeBackBonusDto welcomeBackBonus;
  DailyGiftsDto dailyGifts;
  GamesDto games;
  // Separate from the order of `games`, which follows the reply's keys. Look each id up with
  // `GamesDto::Find` and allow for null, since nothing here checks that both lists name the same
  // games.
  std::vector<std::string> gamesOrder;  // ids, as the lobby shows them
  FreeCoinsDto freeCoins;
  LevelDto level;
  PiggyBankDto piggyBank;
  OffersDto offers;
  MissionsDto missions;
  GameEventsDto gameEvents;
  PremiumWheelDto wheelPremium;

  void Fields(auto& field) {
    field("balances", balances);
    field("welcomeBonus", welcomeBonus);
    field("welcomeBackBonus", welcomeBackBonus);
    field("dailyGifts", dailyGifts);
    // The converter is needed because the reply keys the games by id. `GamesDto`'s own list would
    // look for an inner "games" instead.
    field("games", games, GamesDtoConverter{});
    field("gamesOrder", gamesOrder);
    field("freeCoins", freeCoins);
    field("level", level);
    field("piggyBank", piggyBank);
    field("offers", offers, OffersDtoConverter{});
    field("missions", missions);
    field("gameEvents", gameEvents);
    field("wheelPremium", wheelPremium);
  }

  // Out of line, so that the field lists are compiled once. The written form serves comparison and cannot be read back.
  static UserDataDto ReadJson(const Json& json);
  Json WriteJson() const;
};

}  // namespace core
