/*
 * Journeys through the popups of a slot: win classes, five of a kind, jackpots, free spins, the
 * pay table and the lack of money. A test forces an outcome or sets up the player, waits for a
 * popup by its node path, and compares its text with the reply or with another part of the screen.
 * Then it lets the slot come to rest and looks at what the popup should have left behind: coins,
 * music, background and buttons.
 */
#include "platform/text/format.h"
#include "tests/journeys/slot_journey.h"

namespace journeys {
namespace {

using testing::Contains;
using testing::HasSubstr;

class SlotPopups : public SlotJourney {
 protected:
  // The inner lists are rows, so the three icons lie on a diagonal across the first three reels.
  // The tests expect eight free spins from them.
  static constexpr char kThreeFreeSpinIcons[] = R"({"screen": [["freeSpin", "6", "7", "8", "5"],
                                                               ["7", "freeSpin", "5", "6", "8"],
                                                               ["8", "5", "freeSpin", "7", "6"]]})";

  // Passes over the other sounds, so an effect played since does not hide the music. Empty if no
  // clip ending in `_music` has been played.
  std::string LastMusic() const {
    std::vector<std::string> clips = SoundsPlayed();
    std::erase_if(clips, [](const std::string& clip) { return !clip.ends_with("_music"); });
    return clips.empty() ? "" : clips.back();
  }

  // The background is found below the machine's own node. The tests expect 0 at the end of the
  // free spins and 1 back in the base game.
  float BackgroundAlpha() {
    const auto background = Machine().As<Component>()->GetNode().Find("Background");
    return background->GetComponent<Drawable>()->GetColor().a;
  }
};

TEST_F(SlotPopups, EachWinClassHasItsPopupAndTheCoinsWaitForIt) {
  struct Case {
    const char* outcome;
    std::string popup;
    const char* sound;
    // An empty object changes nothing on the backend, so a case without a rewrite can go the same
    // way as the others.
    const char* rewrite = "{}";
  };
  OpenSlot("Denkaro");
  // The last case forces "megaWin" again but sets `isBigWin` in the reply, and expects the big-win
  // popup: that flag goes before the greater class.
  for (const auto& [outcome, popup, sound, rewrite] :
       {Case{"bigWin", "BigWinPopupTemplate", "big_win_sound"},
        {"hugeWin", "HugeWinPopupTemplate", "huge_win_sound"},
        {"megaWin", "EpicWinPopupTemplate", "epic_win_sound"},
        {"megaWin", "BigWinPopupTemplate", "big_win_sound",
         R"({"rewrite": {"path": "slot/spin", "set": {"data.actionData.isBigWin": true}}})"}}) {
    SCOPED_TRACE(outcome);
    Backend(rewrite);
    const uint64_t before = BackendCoins();
    const Json spin = Spin(outcome);
    WaitForText(popup + "/Frame/Prize/Amount", Format("{0:N0}", FromJson<uint64_t>(spin["winAmount"])));
    EXPECT_THAT(SoundsPlayed(), Contains(HasSubstr(sound)));
    Step(2s);
    // Two seconds into the popup only the bet of 1000 is off the panel. From 50,000 it would read
    // 49,000, however much the spin won.
    EXPECT_EQ(ShownCoins(), before - 1000);
    WaitForIdle();
    WaitForBalance();
  }
}

TEST_F(SlotPopups, FiveOfAKindComesBeforeTheWinPopup) {
  OpenSlot("Denkaro");
  Spin("fiveOfAKind bigWin");
  Wait("@FiveOfAKindPopupView");
  // Checked from both sides, since the two popups must follow one another and never overlap.
  EXPECT_FALSE(IsVisible("@WinPopupView"));
  Wait("@WinPopupView");
  EXPECT_FALSE(IsVisible("@FiveOfAKindPopupView"));
  WaitForIdle();
  WaitForBalance();
}

TEST_F(SlotPopups, AJackpotShowsThePrizeOfItsPanel) {
  OpenSlot("Denkaro");
  // Raises the bet from 1000 to 2000, at which the panels must read 10,000 and 2,000,000. The
  // popup then has to repeat its panel's text.
  Tap("BetPlus");
  for (const auto& [kind, prize] : {std::pair<std::string, const char*>{"Mini", "10,000"}, {"Grand", "2,000,000"}}) {
    EXPECT_EQ(Text("Jackpots/" + kind + "/Amount"), prize);
    Spin("jackpot" + kind);
    WaitForText(kind + "JackpotPopup/Frame/Prize/Amount", prize);
    WaitForIdle();
    WaitForBalance();
  }

  // The slot goes while the popup lingers after its animation.
  Spin("jackpotMinor");
  Wait("@JackpotPopupView");
  Step(3500ms);
  OpenSlot("Lumivar");
  // Time for a popup that has outlived its slot to turn up.
  Step(3s);
  EXPECT_FALSE(IsVisible("@JackpotPopupView"));
  WaitForBalance();
}

TEST_F(SlotPopups, FreeSpinsFromStartToEnd) {
  OpenSlot("Denkaro");
  EXPECT_THAT(LastMusic(), HasSubstr("base_game_music"));
  const uint64_t before = BackendCoins();
  Spin(kThreeFreeSpinIcons);
  WaitForText("@FreeSpinsStartPopupView/Body/Frame/Amount", "8");
  WaitForText("FreeSpins/Panel/Count", "8");

  uint64_t won = 0;
  // The panel counts down from 7 to 0 over the eight spins. Those that leave 6, 3 and 0 are wins
  // and the others losses, so the total comes from three wins. Free spins start by themselves, so
  // the outcome has to be queued before the wait.
  for (int left = 7; left >= 0; --left) {
    Force(left % 3 == 0 ? "win" : "loss");
    won += FromJson<uint64_t>(WaitForSpin()["winAmount"]);
    EXPECT_EQ(Text("FreeSpins/Panel/Count"), std::to_string(left));
    EXPECT_FALSE(IsTappable("SpinButton"));
  }
  // The last spin is in but the end popup is still to come, so the music and the hidden background
  // are those of the series.
  EXPECT_THAT(LastMusic(), HasSubstr("freespin_music"));
  EXPECT_EQ(BackgroundAlpha(), 0);

  WaitForText("@FreeSpinsEndPopupView/Body/Frame/Amount", Format("{0:N0}", won));
  WaitForIdle();
  WaitForBalance();
  // Only the spin that won the series cost its bet of 1000.
  EXPECT_EQ(ShownCoins(), before - 1000 + won);
  EXPECT_EQ(Text("Win/Amount"), Format("{0:N0}", won));
  EXPECT_FALSE(IsVisible("FreeSpins/Panel"));
  EXPECT_THAT(LastMusic(), HasSubstr("base_game_music"));
  EXPECT_EQ(BackgroundAlpha(), 1);
  EXPECT_TRUE(IsTappable("SpinButton"));
}

TEST_F(SlotPopups, AResumedSeriesShowsItsWinSoFarAndARetriggerAddsToIt) {
  Backend(R"({"player": {"slots": {"Denkaro": {"freeSpins": 5, "freeSpinBet": 2000, "freeSpinWin": 12500}}}})");
  ExpectError("FreeSpins 5");
  // Queued before the slot opens, because a resumed series spins without a tap.
  Force(kThreeFreeSpinIcons);
  OpenSlot("Denkaro");
  WaitForText("@FreeSpinsStartPopupView/Body/Frame/Amount", "5");
  EXPECT_EQ(Text("Win/Amount"), "12,500");

  WaitForSpin();
  EXPECT_EQ(Text("FreeSpins/Panel/Count"), "4");
  WaitForText("@FreeSpinsStartPopupView/Body/Frame/Amount", "8");
  // Four were left after the first spin, and the retrigger adds eight: 4 + 8 = 12.
  WaitForText("FreeSpins/Panel/Count", "12");
}

TEST_F(SlotPopups, ASeriesThatPaidNothingEndsWithoutAPopup) {
  Backend(R"({"player": {"slots": {"Denkaro": {"freeSpins": 1, "freeSpinBet": 2000}}}, "force": {"spin": "loss"}})");
  ExpectError("FreeSpins 1");
  OpenSlot("Denkaro");
  // Ends on whichever comes first, so that an unwanted popup fails the next check at once instead
  // of running into a timeout.
  WaitUntil([&] { return IsIdle() || IsVisible("@FreeSpinsEndPopupView"); });
  EXPECT_TRUE(IsIdle());
  EXPECT_FALSE(IsVisible("FreeSpins/Panel"));
}

TEST_F(SlotPopups, ThePayTableTellsWhatTheBackendPaysAndItsPagesWrap) {
  OpenSlot("Denkaro");
  // The middle row starts with four of icon "2", the run that is looked up in the table as
  // `Symbol2/Run4`.
  const Json spin =
      Spin(R"({"screen": [["5", "6", "5", "6", "7"], ["2", "2", "2", "2", "8"], ["7", "8", "7", "8", "6"]]})");
  WaitForIdle();

  Tap("Bar/Settings");
  Tap("Paytable");
  Wait("@PayTablePopupView/Frame/Symbols");
  Step(500ms);
  const uint64_t lineBets = std::stoull(Text("Symbol2/Run4/Pay"));
  // The symbols page opens first, so one step back wraps round to the page with the lines, and one
  // step forward returns.
  Tap("PreviousPage");
  const uint64_t lines = std::stoull(Text("Frame/Lines/Heading"));
  // The table pays in line bets, and a line bet is the bet divided by the lines. With a pay of 40
  // and 20 lines, a bet of 1000 would win 40 * 1000 / 20 = 2000.
  EXPECT_EQ(spin["winAmount"], lineBets * 1000 / lines);
  EXPECT_FALSE(IsVisible("Frame/Symbols"));

  Tap("NextPage");
  EXPECT_TRUE(IsVisible("Frame/Symbols"));
  Drag("Symbol3", {-200, 0});
  EXPECT_TRUE(IsVisible("Frame/Features"));

  Tap("@PayTablePopupView/Frame/Close");
  WaitGone("@PayTablePopupView");
  // The settings popup, from which the table was opened, is still there and has to go before the
  // next spin.
  Tap("@SlotSettingsPopup/Frame/Close");
  Spin("loss");
  WaitForIdle();
}

TEST_F(SlotPopups, WithoutMoneyThePlayerChangesTheBetOrGoesToTheShop) {
  // One coin short of the bet of 1000, so a press leads to the popup and no spin is posted.
  Backend(R"({"player": {"coins": 999}})");
  OpenSlot("Denkaro");
  Tap("SpinButton");
  Tap("ChangeBet");
  WaitForIdle();

  Hold("SpinButton", 1100ms);
  Tap("BuyCoins");
  Wait("Package#1/Buy");
  EXPECT_FALSE(IsVisible("@NoMoneyPopupView"));
  // The long press must not leave the button in auto spin.
  EXPECT_EQ(Text("SpinButton/Label"), "SPIN");
  EXPECT_TRUE(Requests(kSpinPath).empty());
  EXPECT_EQ(ShownCoins(), 999);
}

}  // namespace
}  // namespace journeys
