/*
 * Drives the bonus features end to end: a journey scripts the test backend with JSON, starts the
 * game in the lobby, taps or sends bus requests, and compares the shown coins with the starting
 * balance. Backend state outlives a restart of the game, so later steps of a test build on what
 * earlier ones collected. Coins count up with a delay, which is why most balance checks come after
 * WaitForBalance. An error that the client will log has to be announced before it happens, or the
 * journey fails.
 */
#include "contracts/dailybonus/messages.h"
#include "contracts/lobby/messages.h"
#include "contracts/timebonuses/messages.h"
#include "core/records/user_data.h"
#include "core/storage/session_storage.h"
#include "tests/journeys/damaged_assets.h"

namespace journeys {
namespace {

using namespace contracts;

constexpr uint64_t kStartingCoins = 500'000;
constexpr char kDailyPopup[] = "@DailyBonusPopupView";
constexpr char kDailyCollect[] = "@DailyBonusPopupView/Frame/Collect";
constexpr char kDailyClose[] = "@DailyBonusPopupView/Frame/Close";
constexpr char kWelcomePopup[] = "@WelcomeBonusCollectPopupView";
constexpr char kWelcomeBackPopup[] = "@WelcomeBackBonusCollectPopupView";

class Bonuses : public Journey {
 protected:
  void SetUp() override { Backend(R"({"quiet": true})"); }

  // Fails one request only, so a repeated attempt gets through. It also announces the error that
  // the client logs for it. The path goes into the JSON unescaped, so it must hold no quotes or
  // backslashes.
  void FailNext(const std::string& path) {
    Backend(R"({"fail": {"status": 500, "path": ")" + path + R"("}})");
    ExpectError("Exception on request games-slots/user/" + path + " with error ");
  }

  // Returns with the handler's answer, which may come before the coins have counted up; callers
  // that check the balance mostly wait for it first.
  template <class Request>
  auto Ask(const Request& request) {
    return Await(Resolve<IEventBus>()->FireAsync(request));
  }

  // The new run logs in again and reads what the backend holds by then, including changes made
  // since the last login.
  void StartOver() {
    Quit();
    StartInLobby();
  }
};

TEST_F(Bonuses, TheDailyGiftIsPaidOnceAndTheRoundMovesOn) {
  Backend(R"({"player": {"level": 11, "dailyGifts": {"day": 3}}})");
  StartInLobby();
  EXPECT_EQ(Text("DailyBonusButton/Badge"), "1");
  Tap("DailyBonusButton");
  Wait("Day3/Today");
  // Day 3 is today, so days 1 and 2 carry the mark.
  EXPECT_EQ(FindAll("@DayItemView/Collected").size(), 2u);
  EXPECT_EQ(Text("Day3/Amounts/Coins"), "60,000");
  EXPECT_FALSE(IsVisible("Day4/Icons/Coins"));
  EXPECT_EQ(Text("Day4/Amounts/Spins/Amount"), "1");
  EXPECT_EQ(FindAll("Icons/Plus").size(), 1u);

  // The first attempt fails and must leave day 3 uncollected with its button working, because the
  // next tap repeats the request.
  FailNext("collect-daily-gifts");
  Tap(kDailyCollect);
  WaitForRequest("collect-daily-gifts");
  EXPECT_FALSE(IsVisible("Day3/Collected"));

  Tap(kDailyCollect);
  Wait("Day3/Collected");
  EXPECT_TRUE(IsVisible("Day3/Today"));
  EXPECT_FALSE(IsTappable(kDailyCollect));
  WaitForBalance();
  EXPECT_EQ(ShownCoins(), kStartingCoins + 60'000);
  Tap(kDailyClose);
  WaitGone("DailyBonusButton/Badge");

  // A day has passed (86400 seconds) and the backend's counter stands at 8, which the popup has to
  // show as day 1 of a new round.
  Backend(R"({"player": {"dailyGifts": {"day": 8}}, "moveClock": 86400})");
  StartOver();
  Tap("DailyBonusButton");
  Wait("Day1/Today");
}

TEST_F(Bonuses, ARefusedDailyGiftPaysNothingAndOneThatOutlastsItsPopupIsPaid) {
  StartInLobby();
  // Set after the login, so the client still offers a gift while the backend, with a date far in
  // the future, refuses it.
  Backend(R"({"player": {"dailyGifts": {"day": 2, "availableAt": 9000000000}}})");
  Ask(DailyBonusPopupShouldBeOpenRequest{});
  Tap(kDailyCollect);
  Wait("Day1/Collected");
  WaitForBalance();
  EXPECT_EQ(ShownCoins(), kStartingCoins);

  // The gift is due again and the day is still 2, hence the 20,000 below. The answer takes a
  // second, long enough to close the popup before it arrives.
  Backend(R"({"player": {"dailyGifts": {"availableAt": 0}}, "delay": {"path": "collect-daily-gifts", "ms": 1000}})");
  StartOver();
  Tap("DailyBonusButton");
  Step(600ms);
  Tap(kDailyCollect);
  Tap(kDailyClose);
  WaitGone(kDailyPopup);
  // The count includes the refused request from before the restart, so the delayed one is the
  // second.
  WaitForRequest("collect-daily-gifts", 2);
  WaitForBalance();
  EXPECT_EQ(ShownCoins(), kStartingCoins + 20'000);
}

TEST_F(Bonuses, OddDailyGiftsStopNothing) {
  // The first day holds a gift of the unusual type "Coin" and the other eight are empty. The popup
  // must open all the same, without a badge or a coin icon.
  Backend(R"({"rewrite": {"path": "get-user-data", "set": {"data.userData.dailyGifts": {
    "isAvailable": true, "currentDay": 1,
    "roundGifts": [[{"type": "Coin", "amount": 5}], [], [], [], [], [], [], [], []]}}}})");
  // Reports success but carries no user data, so there is no new balance to take over.
  Backend(
      R"({"rewrite": {"path": "collect-daily-gifts", "body": "{\"data\": {\"actionData\": {\"success\": true}}}"}})");
  StartInLobby();
  EXPECT_FALSE(IsVisible("DailyBonusButton/Badge"));
  Tap("DailyBonusButton");
  Tap(kDailyCollect);
  WaitForRequest("collect-daily-gifts");
  WaitTappable(kDailyCollect);
  EXPECT_FALSE(IsVisible("Icons/Coins"));
  // Reads the stored balance instead of the label, so a value spoilt by the bare answer would show
  // up here.
  EXPECT_EQ(Resolve<ISessionStorage<UserDataDto>>()->Data()->balances.coin.value, kStartingCoins);
}

TEST_F(Bonuses, APopupThatFailsToLoadLeavesTheLobbyUsable) {
  // The game has to exist before its module containers can be resolved, and the bindings have to
  // be in place before a popup's loader is made.
  Step();
  // Each guard keeps its binding until the test ends, so all three popups stay damaged throughout
  // the loop.
  const ScopeExit daily = DamagedAssets::In(Resolve<Container>("DailyBonusModule"), "DailyBonusPopup");
  const ScopeExit settings = DamagedAssets::In(Resolve<Container>("SettingsModule"), "LobbySettingsPopup");
  const ScopeExit piggyBank = DamagedAssets::In(Resolve<Container>("PiggyBankModule"), "PiggyBankPopupTemplate");
  StartInLobby();
  // The asset key does not always start with the container's name: the piggy bank's container is
  // PiggyBankModule, its key starts with PiggyModule.
  for (const auto& [button, key] : {std::pair{"@DailyBonusButtonView", "DailyBonusModule/DailyBonusPopup"},
                                    {"Bar/Settings", "SettingsModule/LobbySettingsPopup"},
                                    {"Bar/PiggyBank", "PiggyModule/PiggyBankPopupTemplate"}}) {
    ExpectError(DamagedAssets::kError + (' ' + std::string(key)));
    Tap(button);
    // A tappable tile proves that the failed popup left nothing lying over the lobby.
    WaitTappable("DenkaroTile", 1s);
  }
}

TEST_F(Bonuses, TheHourlyBonusIsPaidOnlyWhenTheBackendPaysIt) {
  StartInLobby();
  FailNext("collect-hourly-coins");
  Tap("HourlyButton");
  // The first tap meets the failure and the second is paid, which makes two requests but one prize
  // of 10,000.
  Tap("HourlyButton");
  Wait("HourlyButton/Wait");
  WaitForBalance();
  EXPECT_EQ(ShownCoins(), kStartingCoins + 10'000);
  EXPECT_EQ(Requests("collect-hourly-coins").size(), 2u);

  // The hour is not over yet, so the answer is an empty list and not an error.
  EXPECT_THAT(Ask(CollectHourlyBonusRequest{}).Rewards, testing::IsEmpty());

  // An hour later the bonus is due again, and this prize number brings free spins besides another
  // 10,000 coins.
  Backend(R"({"moveClock": 3600, "player": {"freeCoins": {"prizeNumber": 5}}})");
  const Rewards prizes = Ask(CollectHourlyBonusRequest{}).Rewards;
  EXPECT_EQ(ShownCoins(), kStartingCoins + 20'000) << "the answer waits for the count-up";
  ASSERT_EQ(prizes.size(), 2u);
  EXPECT_EQ(prizes[0], FindReward<CoinsReward>(prizes));
  EXPECT_EQ(prizes[1], FindReward<FreeSpinsReward>(prizes));
}

TEST_F(Bonuses, TheDailyCoinsArePaidOnceADay) {
  StartInLobby();
  FailNext("collect-daily-coins");
  // In turn: the scripted failure, the payment, and the refusal because today's coins are already
  // paid.
  for (const bool paid : {false, true, false}) EXPECT_EQ(Ask(CollectDailyCoinsRequest{}).IsSuccess, paid);
  Backend(R"({"moveClock": 86400})");
  EXPECT_TRUE(Ask(CollectDailyCoinsRequest{}).IsSuccess);
  WaitForBalance();
  // Two of the four requests were paid, and together they make 80,000.
  EXPECT_EQ(ShownCoins(), kStartingCoins + 80'000);
}

TEST_F(Bonuses, TheWelcomeBonusesComeInTurnAndCountWhenTheirPopupsClose) {
  // SetUp silenced the popups; this lets the welcome ones through again.
  Backend(R"({"loud": ["welcome"]})");
  // About three and a half days, after which the welcome-back bonus is due as well.
  Backend(R"({"moveClock": 300000})");
  StartInLobby();
  WaitForText("@WelcomeBonusCollectPopupView/Frame/Amount", "250,000");
  // Gives a premature payment or a premature second request time to happen; neither may come while
  // the first popup is open.
  Step(1500ms);
  EXPECT_EQ(ShownCoins(), kStartingCoins);
  EXPECT_THAT(Requests("collect-welcome-back-bonus"), testing::IsEmpty());

  Tap("@WelcomeBonusCollectPopupView/Frame/Ok");
  WaitForText("@WelcomeBackBonusCollectPopupView/Frame/Amount", "100,000");
  Tap("@WelcomeBackBonusCollectPopupView/Frame/Ok");
  WaitForBalance();
  EXPECT_EQ(ShownCoins(), kStartingCoins + 350'000);

  StartOver();
  Step(500ms);
  // Still one request each after the restart: a bonus that has been collected is not asked for
  // again.
  EXPECT_EQ(Requests("collect-welcome-bonus").size(), 1u);
  EXPECT_EQ(Requests("collect-welcome-back-bonus").size(), 1u);
}

TEST_F(Bonuses, AWelcomeBonusThatIsNotPaidShowsNothing) {
  // `logins` is the number of welcome-back requests since the test began, one more for each start.
  // That request is the last in the turn, so once it is out both bonuses have been tried.
  const auto expectNothing = [this](size_t logins) {
    StartOver();
    WaitForRequest("collect-welcome-back-bonus", logins);
    Step(500ms);
    EXPECT_FALSE(IsVisible(kWelcomePopup) || IsVisible(kWelcomeBackPopup));
    EXPECT_EQ(ShownCoins(), kStartingCoins);
  };

  Backend(R"({"loud": ["welcome"], "player": {"welcome": {"welcomeBackBonus": true}}})");
  FailNext("collect-welcome-bonus");
  FailNext("collect-welcome-back-bonus");
  expectNothing(1);

  // The stored data offers both, and the backend refuses both.
  Backend(R"({"player": {"welcome": {"welcomeBonus": false, "welcomeBackBonus": false}},
              "rewrite": {"path": "games-slots/user/", "times": -1, "set": {"data.userData.welcomeBonus.isAvailable": true,
                                                                "data.userData.welcomeBackBonus.isAvailable": true}}})");
  expectNothing(2);
}

TEST_F(Bonuses, AWelcomePopupThatGoesWithItsSceneAddsNothingAndBlocksNoTrigger) {
  Backend(R"({"loud": ["welcome"], "player": {"welcome": {"welcomeBackBonus": true}}})");
  // Holds back the second bonus, so that the scene changes while only the first popup is open.
  Backend(R"({"delay": {"path": "collect-welcome-back-bonus", "ms": 2000}})");
  StartInLobby();
  Wait(kWelcomePopup);
  Resolve<IEventBus>()->Fire(LoadLobbyModuleRequest{.LoadFromModuleName = "Slot"});
  WaitGone(kWelcomePopup);
  Tap("@WelcomeBackBonusCollectPopupView/Frame/Ok");
  WaitForBalance();
  // The total holds the 250,000 of the popup that vanished without its Ok, and holds it once, plus
  // 100,000 from the second.
  EXPECT_EQ(ShownCoins(), kStartingCoins + 350'000);
}

}  // namespace
}  // namespace journeys
