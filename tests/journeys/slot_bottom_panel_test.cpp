/*
 * Drives the bottom panel of an open slot and checks what it shows, which buttons answer and which
 * requests leave. Some tests play spins with ordered outcomes. Others call the panel's setters
 * directly to reach odd bets, short countdowns or given mission progress at once. Hints and
 * countdowns need game time to pass, so a step or wait stands between such a change and its check.
 */
#include "platform/device/clock.h"
#include "platform/text/format.h"
#include "slot/screen/bottom_panel_view.h"
#include "tests/journeys/slot_journey.h"

namespace journeys {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BottomPanel : public SlotJourney {
 protected:
  Handle<slot::BottomPanelView> Panel() { return View<slot::BottomPanelView>(); }
  uint64_t Now() { return Resolve<IClock>()->UnixSeconds(); }

  /// Of minus, plus and max.
  std::vector<bool> LiveBetButtons() { return {IsTappable("BetMinus"), IsTappable("BetPlus"), IsTappable("MaxBet")}; }
};

TEST_F(BottomPanel, TheChosenBetIsShownPricedAndPlayed) {
  OpenSlot("Denkaro");
  EXPECT_EQ(Text("Bet/Amount"), "1,000");
  EXPECT_THAT(LiveBetButtons(), ElementsAre(false, true, true));

  Tap("MaxBet");
  Step(600ms);
  EXPECT_EQ(Text("Bet/Hint"), "You're about to bet\n10,000\n coins ");
  EXPECT_THAT(LiveBetButtons(), ElementsAre(true, false, false));

  // One step down from 10,000 gives 5,000. The mini jackpot follows the chosen bet at once: 25,000
  // is five times 5,000.
  Tap("BetMinus");
  EXPECT_EQ(Text("Bet/Amount"), "5,000");
  EXPECT_EQ(Text("Jackpots/Mini/Amount"), "25,000");

  // Spin returns once the reply is there, before the round has ended. So the buttons are still
  // dead and the win is still hidden, though its amount is already known here.
  const Json spin = Spin("win");
  EXPECT_EQ(Requests(kSpinPath).back().body["bet"], 5000);
  EXPECT_THAT(LiveBetButtons(), ElementsAre(false, false, false));
  EXPECT_FALSE(IsVisible("Win/Amount"));
  WaitForText("Win/Amount", Format("{0:N0}", FromJson<uint64_t>(spin["winAmount"])));

  WaitForIdle();
  Spin("loss");
  EXPECT_FALSE(IsVisible("Win/Amount"));
}

TEST_F(BottomPanel, AnUnlistedBetLeadsBackIntoTheList) {
  struct Case {
    uint64_t bet;
    const char* button;
    const char* shown;
  };
  OpenSlot("Denkaro");
  // Plus from 300 goes to 500, the next listed bet above, but minus goes to 100 and not to the
  // nearer 200. From 2000, above the whole list, both step buttons lead to 100 and only MaxBet
  // gives 1,000.
  for (const auto& [bet, button, shown] : {Case{300, "BetPlus", "500"},
                                           {300, "BetMinus", "100"},
                                           {50, "BetPlus", "100"},
                                           {50, "BetMinus", "100"},
                                           {2000, "BetPlus", "100"},
                                           {2000, "BetMinus", "100"},
                                           {2000, "MaxBet", "1,000"}}) {
    // Setting the bet anew in each pass keeps one case's tap from becoming the next one's starting
    // point.
    Panel()->SetViewEntity({{100, 200, 500, 1000}, bet});
    Tap(button);
    EXPECT_EQ(Text("Bet/Amount"), shown) << button << " from " << bet;
  }

  // With no bet or a single one there is nothing to change to, so MaxBet is dead as well.
  for (const std::vector<uint64_t>& bets : {std::vector<uint64_t>{}, {100}}) {
    Panel()->SetViewEntity({bets, 100});
    EXPECT_THAT(LiveBetButtons(), ElementsAre(false, false, false));
  }
}

TEST_F(BottomPanel, AHoldSpinsUntilATapAndASwipeSpinsOnce) {
  for (int spin = 0; spin < 3; ++spin) Force("loss");
  OpenSlot("Denkaro");
  Hold("SpinButton", 1100ms);
  EXPECT_EQ(Text("SpinButton/Label"), "AUTO SPIN");
  // A swipe during auto spin must not add a spin of its own. The exact count of 2 after the tap
  // would reveal one.
  Drag("Bar/WinCounter", {0, -200});
  WaitForRequest(kSpinPath, 2);
  EXPECT_EQ(Text("SpinButton/HintLine"), "TAP FOR CANCEL AUTO SPIN");
  Tap("SpinButton");
  WaitForIdle();
  EXPECT_EQ(Text("SpinButton/Label"), "SPIN");
  EXPECT_EQ(Requests(kSpinPath).size(), 2);

  Drag("Bar/WinCounter", {0, -200});
  WaitForRequest(kSpinPath, 3);
  WaitForIdle();
  EXPECT_EQ(Requests(kSpinPath).size(), 3);
}

TEST_F(BottomPanel, TheHourlyButtonCountsDownAndThenCollectsTheBonus) {
  Backend(R"({"player": {"freeCoins": {"hourlyAt": 0}}})");
  OpenSlot("Denkaro");
  const uint64_t before = BackendCoins();

  Panel()->SetHourlyView(false, Now() + 3, "coin", "5,000");
  Tap("SlotHourlyButton/Waiting");
  Step(600ms);
  EXPECT_EQ(Text("SlotHourlyButton/Hint"), "You're close to get \n 5,000 \n coins");

  Wait("SlotHourlyButton/Active");
  EXPECT_TRUE(IsVisible("Prize/Coins"));
  EXPECT_FALSE(IsVisible("Prize/Wheel"));
  Tap("SlotHourlyButton");
  EXPECT_FALSE(IsTappable("SlotHourlyButton"));
  // PlayUntil taps away popups that a plain wait would leave standing.
  PlayUntil([&] { return IsVisible("SlotHourlyButton/Waiting"); });
  WaitForBalance();
  EXPECT_GT(ShownCoins(), before);
  EXPECT_EQ(Requests("collect-hourly-coins").size(), 1);
}

TEST_F(BottomPanel, TheMissionsButtonFillsAndItsGiftComesBackToLife) {
  Backend(R"({"off": ["missions"]})");
  OpenSlot("Denkaro");
  Panel()->SetMissionView(false, Now() + 2, 0, "");
  EXPECT_TRUE(IsVisible("SlotMissionsButton/Lock"));
  EXPECT_FALSE(IsTappable("SlotMissionsButton"));

  const auto liquid = Wait("SlotMissionsButton/Liquid")->GetComponent<anim::Skeleton>();
  // The level is the tenths rounded down, so 0.999 gives 9 and not 10. Two is the lowest: 0.19 and
  // even -1 end there.
  for (const auto& [percent, clip] : {std::pair{0.5f, "lvl 5"}, {-1, "lvl 2"}, {0.999f, "lvl 9"}, {0.19f, "lvl 2"}}) {
    Panel()->SetMissionView(true, 0, percent, "Spin 10 times");
    EXPECT_EQ(liquid->GetCurrent(0)->GetAnimationName(), clip);
  }
  Step(600ms);
  EXPECT_THAT(Text("SlotMissionsButton/Hint"), HasSubstr("Spin 10 times"));
  WaitGone("SlotMissionsButton/Hint");
  // The same text again must not bring back a hint that has already gone.
  Panel()->SetMissionView(true, 0, 0.19f, "Spin 10 times");
  Step(600ms);
  EXPECT_FALSE(IsVisible("SlotMissionsButton/Hint"));

  // Nobody answers these presses, as after a collect that failed.
  Panel()->CollectMissionsBonus.Clear();
  for (const float percent : {1.0f, 1.5f}) {
    // Each call also has to revive the button that the press in the pass before put out.
    Panel()->SetMissionView(true, 0, percent, "");
    EXPECT_TRUE(IsVisible("SlotMissionsButton/Gift"));
    Tap("SlotMissionsButton");
    EXPECT_FALSE(IsTappable("SlotMissionsButton"));
  }
  Panel()->SetMissionView(true, 0, 0.19f, "");
  EXPECT_TRUE(IsTappable("SlotMissionsButton"));
}

}  // namespace
}  // namespace journeys
