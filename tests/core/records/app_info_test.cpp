/*
 * Checks how backend JSON becomes the app info records and how dates are read. Read parses a text
 * and converts the whole of it, so one test can compare several nested parts. Some odd shapes
 * count as absent, while a missing required key or a repeated offer throws JsonError for the
 * entire record.
 */
#include "core/records/app_info.h"

#include "core/records/minigames_feature_config.h"

namespace core {
namespace {

using namespace std::chrono;

AppInfoDto Read(std::string_view text) {
  return FromJson<AppInfoDto>(Json::Parse(text));
}

TEST(AppInfo, AnArrayOfEventsMeansNoneAndTheRestIsStillRead) {
  const AppInfoDto info =
      Read(R"({"gameEvents": [{"a": [1]}], "specialOffers": [1, 2], "rateUsDto": {"minStarsCount": 4}})");
  EXPECT_FALSE(info.minigamesFeatureConfigDto.puzzlesConfigDto);
  EXPECT_FALSE(info.specialOfferConfigDto.defaultConfigDto);
  EXPECT_EQ(info.rateUsDto.minStarsCount, 4);

  // An empty object also means no puzzle. Once it holds some keys, the required ones must be
  // there, as a later test shows.
  EXPECT_FALSE(Read(R"({"gameEvents": {"Puzzle": {}}})").minigamesFeatureConfigDto.puzzlesConfigDto);
}

TEST(AppInfo, SumsThePuzzlePiecesOfEachOffer) {
  const auto puzzle = Read(R"({"gameEvents": {"Puzzle": {"availableFromTs": 10, "availableToTs": 20,
    "additionalPaymentRewards": [
      {"offerId": "big", "prize": [{"balanceCode": "puzzleAny", "amount": 2}, {"balanceCode": "puzzleNew", "amount": 1},
                                   {"balanceCode": "puzzleAny", "amount": 1}]},
      {"offerId": "small", "prize": [{"balanceCode": "coin", "amount": 5}]}]}}})")
                          .minigamesFeatureConfigDto.puzzlesConfigDto.value();

  const auto pieces = FindReward<PuzzleReward>(puzzle.rewardsForPayments.at("big"));
  ASSERT_TRUE(pieces);
  // The two codes are summed apart: puzzleAny gives 2 + 1 = 3, and puzzleNew gives 1.
  EXPECT_EQ(pieces->Amount(), 3u);
  EXPECT_EQ(pieces->NewPuzzlesAmount(), 1u);
  // Coins are not puzzle pieces, so the offer keeps its key but has an empty list.
  EXPECT_TRUE(puzzle.rewardsForPayments.at("small").empty());
  EXPECT_EQ(puzzle.availableFromTs, 10u);
  EXPECT_EQ(puzzle.availableToTs, 20u);
}

TEST(AppInfo, ReadsEachBonusGameAsItsTypeAndSkipsAnUnknownOne) {
  std::string log;
  const LogCapture capture([&](LogLevel, std::string_view line) { log += line; });
  const BackendApiInfoDto api = Read(R"({"backendApiInfo": {"bonusGameApiInfo": [
    {"gameType": "dice", "slotId": "a"},
    {"gameType": "wheel", "slotId": "b", "selectUrl": "s", "getUrl": "g"},
    {"gameType": "1", "slotId": "c", "selectUrl": "s", "getUrl": "g"},
    {"gameType": "PICK", "slotId": "d", "selectUrl": "p"}]}})")
                                    .backendApiInfo;

  // Lines are joined without a separator, so equality proves that exactly one was logged.
  EXPECT_EQ(log, "Not found bonus game type for api info dto dice");
  EXPECT_FALSE(api.FindBonusGame("a"));
  // The name "wheel" and the number "1" select the same type. A cast to a reference throws if the
  // type is wrong.
  for (const char* slotId : {"b", "c"}) {
    EXPECT_EQ(dynamic_cast<const WheelBonusGameApiInfoDto&>(*api.FindBonusGame(slotId)).getUrl, "g");
  }
  // The upper-case name is accepted, and this type needs no getUrl.
  EXPECT_EQ(dynamic_cast<const PickBonusGameApiInfoDto&>(*api.FindBonusGame("d")).selectUrl, "p");
}

TEST(AppInfo, FlattensASpecialOffer) {
  const auto offers = Read(R"({"specialOffers": {"Default": {"availableFrom": "2026-01-01T00:00:00Z",
    "availableTo": "2026-02-01T00:00:00Z", "bonusAmount": 500,
    "offer": {"id": "sku", "offer": {"name": "Deal", "price": 1.99}}}}})")
                          .specialOfferConfigDto;

  EXPECT_FALSE(offers.puzzlesConfigDto);
  const SpecialOfferConfigDto& config = offers.defaultConfigDto.value();
  // The id and the inner offer's fields move to one level, the absent oldPrize becomes 0, and
  // bonusAmount turns into a coin reward of 500.
  EXPECT_EQ(ToJson(config.offer), Json::Parse(R"({"productIdentifier": "sku", "name": "Deal", "price": 1.99,
    "oldPrize": 0, "prize": [{"balanceCode": "coin", "amount": 500}]})"));
  EXPECT_EQ(config.availableTo - config.availableFrom, days(31));
}

TEST(AppInfo, AMissingKeyOrARepeatedOfferSpoilsTheWhole) {
  // In turn: a wheel without getUrl, an offer with little more than its bonus, a puzzle without
  // its dates, and two rewards for the same offer id, which the map of rewards keeps under one
  // key.
  for (const char* text : {
           R"({"backendApiInfo": {"bonusGameApiInfo": [{"gameType": "wheel", "slotId": "a", "selectUrl": "s"}]}})",
           R"({"specialOffers": {"Puzzle": {"bonusAmount": 1}}})",
           R"({"gameEvents": {"Puzzle": {"additionalPaymentRewards": []}}})",
           R"({"gameEvents": {"Puzzle": {"availableFromTs": 1, "availableToTs": 2, "additionalPaymentRewards":
               [{"offerId": "a", "prize": []}, {"offerId": "a", "prize": []}]}}})",
       }) {
    EXPECT_THROW(Read(text), JsonError) << text;
  }
}

TEST(AppInfo, AFeatureConfigHasThePuzzlesDefaultsButNoSwitch) {
  const Json written = ToJson(FromJson<MinigamesFeatureConfigDto>(Json::Parse(R"({"availableToTs": 7})")));
  EXPECT_EQ(written["availableToTs"].AsUInt64(), 7u);
  // Not in the input, so it comes from the defaults.
  EXPECT_EQ(written["lobbyButtonConfig"]["buttonId"], "minigames_lobby_button");
  EXPECT_FALSE(written.Has("isFeatureAvailable"));
}

TEST(DateTime, ReadsIsoFormsAsUtc) {
  const IClock::TimePoint midnight = sys_days(2028y / February / 29);
  // A time without an offset counts as UTC. An offset is subtracted: 10:00 at +05:30 is 04:30, and
  // 23:00 at -0200 is 01:00 on the next day. Digits beyond microseconds are cut off, not rounded,
  // so .2500009 gives 250 ms.
  const std::pair<const char*, microseconds> cases[] = {
      {"2028-02-29", 0h},
      {"2028-02-29 10:30:15", 10h + 30min + 15s},
      {"2028-02-29T10:30Z", 10h + 30min},
      {"2028-02-29T00:00:00.2500009Z", 250ms},
      {"2028-02-29T10:00:00+05:30", 4h + 30min},
      {"2028-02-28T23:00:00-0200", 1h},
  };
  for (const auto& [text, sinceMidnight] : cases) {
    EXPECT_EQ(DateTimeConverter::ReadJson(text), midnight + sinceMidnight) << text;
  }
  // Rejected for an empty text, a leap day in a common year, hour 24, an hour without minutes, and
  // letters after the Z.
  for (const char* text : {"", "2027-02-29", "2028-02-29T24:00", "2028-02-29T10", "2028-02-29T10:00Zulu"}) {
    EXPECT_THROW(DateTimeConverter::ReadJson(text), JsonError) << text;
  }
}

}  // namespace
}  // namespace core
