/*
 * Plays the special rounds of several slots: re-spins with locked or frozen icons, bonus re-spins,
 * wilds held through free spins, and tags that fill a bar. Tests order exact screens from the
 * backend, spin, and compare the reels, effects, sounds and balance with the reply. The reply
 * holds the whole result at once while the screen catches up roll by roll. WaitForRoll therefore
 * steps from one roll to the next, FollowAnticipation watches a roll to its stop, and
 * ExpectOverWith checks that nothing stays held afterwards.
 */
#include "platform/world/sprite_renderer.h"
#include "slot/machine/anticipation_view.h"
#include "slot/machine/icon_view.h"
#include "slot/machine/reel_view.h"
#include "tests/journeys/slot_journey.h"

namespace journeys {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Three wild and hidden icons; then five, which fill the second reel; then no more.
constexpr char kLockedChain[] = R"({"reveal": "2",
  "screen":   [["1", "wild", "5", "6", "7"], ["1", "5", "hidden", "7", "8"],
               ["1", "wild", "6", "8", "5"], ["1", "6", "7", "5", "6"]],
  "respins": [[["1", "wild", "6", "5", "8"], ["1", "wild", "hidden", "6", "7"],
               ["1", "wild", "7", "7", "6"], ["1", "hidden", "8", "8", "5"]],
              [["1", "wild", "7", "6", "5"], ["1", "wild", "hidden", "5", "6"],
               ["1", "wild", "8", "8", "7"], ["1", "hidden", "5", "7", "8"]],
              [["1", "wild", "1", "7", "6"], ["1", "wild", "hidden", "8", "5"],
               ["1", "wild", "5", "5", "8"], ["1", "hidden", "6", "6", "7"]]]})";

// Seven freeze, among them the whole first reel. The first re-spin adds one, the second none.
constexpr char kFrozenChain[] = R"({
  "screen":   [["1", "1", "5", "6", "7"], ["1", "5", "wild", "7", "8"],
               ["1", "1", "6", "8", "5"], ["1", "6", "7", "5", "6"]],
  "respins": [[["1", "1", "6", "5", "8"], ["1", "7", "wild", "1", "7"],
               ["1", "1", "7", "7", "6"], ["1", "8", "8", "8", "5"]],
              [["1", "1", "7", "6", "5"], ["1", "6", "wild", "1", "6"],
               ["1", "1", "8", "8", "7"], ["1", "5", "5", "7", "8"]]]})";

// Seven icons freeze again, but the single re-spin adds none, so the chain ends there.
constexpr char kShortFrozenChain[] = R"({
  "screen":   [["1", "1", "5", "6", "7"], ["1", "5", "1", "7", "8"],
               ["1", "1", "6", "8", "5"], ["1", "6", "7", "5", "6"]],
  "respins": [[["1", "1", "6", "5", "8"], ["1", "7", "1", "6", "7"],
               ["1", "1", "7", "7", "6"], ["1", "8", "8", "8", "5"]]]})";

// Each inner list is a row, and the place within it is the reel, counted from 0.
constexpr char kNoWild[] =
    R"({"screen": [["5", "6", "7", "8", "5"], ["5", "6", "7", "8", "6"], ["5", "6", "7", "8", "7"]]})";
// The wilds lie in reels 1 and 3, so only 0, 2 and 4 are expected to roll after this screen.
constexpr char kOuterWilds[] =
    R"({"screen": [["5", "wild", "7", "8", "5"], ["6", "6", "8", "5", "6"], ["5", "7", "7", "wild", "7"]]})";
constexpr char kMiddleWild[] =
    R"({"screen": [["5", "6", "7", "8", "6"], ["7", "6", "wild", "8", "6"], ["5", "6", "7", "8", "8"]]})";

// One tag in each row, on reels 0, 2 and 4.
constexpr char kThreeTags[] =
    R"({"screen": [["1Active", "6", "7", "8", "5"], ["5", "6", "2Active", "8", "6"], ["5", "6", "7", "8", "3Active"]]})";

class SlotFeatures : public SlotJourney {
 protected:
  // Runs before the test body, so the player is set up before OpenSlot starts the game.
  SlotFeatures() { Backend(R"({"player": {"level": 10, "coins": 50000000}})"); }

  size_t Count(std::string_view selector) { return FindAll(selector).size(); }
  // A running total over the test. When a later check expects the same number again, it proves
  // that no new sound was played.
  long TimesPlayed(std::string_view clip) { return std::ranges::count(SoundsPlayed(), clip); }

  std::vector<int> ReelsThat(const std::function<bool(const slot::MachineReelView&)>& test) {
    std::vector<int> found;
    const auto& reels = Machine()->MachineReelViews();
    for (int index = 0; index < std::ssize(reels); ++index) {
      if (test(*reels[index])) found.push_back(index);
    }
    return found;
  }
  std::vector<int> HeldReels() { return ReelsThat(&slot::MachineReelView::IsLocked); }

  /// The reels that take part in the next roll, which has then just begun.
  std::vector<int> WaitForRoll() {
    // Without this wait a roll still under way would be taken for the next one. Called while a
    // spin's own reels turn, it reports the roll after them, such as the first re-spin.
    WaitForReels();
    PlayUntil([&] { return IsAnyReelRolling(); });
    return ReelsThat(&slot::MachineReelView::IsRolling);
  }

  /// The reels over which the anticipation effect stands in turn, until all have stopped.
  std::vector<std::string> FollowAnticipation() {
    std::vector<std::string> reels;
    const auto effect = View<slot::AnticipationAnimationView>();
    WaitUntil([&] {
      const std::string reel = effect->GetNode().GetParent()->GetName();
      // The condition is polled, so the same reel turns up many times in a row. Only a change is
      // noted, and a return to an earlier reel would be listed again.
      if (reels.empty() || reels.back() != reel) reels.push_back(reel);
      return !IsAnyReelRolling();
    });
    EXPECT_FALSE(effect->GetNode().IsActive());
    return reels;
  }

  /// The copies that stay in place lie directly under their reel.
  size_t LockedIcons() { return Count("@MachineReelView/Icon"); }

  // Popups are tapped away until the bet buttons answer. Only then must the final screen stand
  // with no held reel, copied icon or lock effect left over.
  void ExpectOverWith(const Json& screen) {
    PlayUntilIdle();
    EXPECT_EQ(ShownIcons(), RowsOf(screen));
    EXPECT_THAT(HeldReels(), IsEmpty());
    EXPECT_EQ(LockedIcons(), 0u);
    EXPECT_EQ(Count("@LockAnimationView"), 0u);
    WaitForBalance();
  }

  float BarFill() { return Find("BonusBar")->Find("Level")->GetScale().y; }
};

TEST_F(SlotFeatures, TheFirstReelAndTheWildsStayThroughThreeReSpinsAndThenTheBoxesOpen) {
  OpenSlot("Orvandel");
  const Json spin = Spin(kLockedChain);
  // The backend has already credited the win when the reply arrives. Taking it off gives the
  // balance that the counter must keep showing until the chain is over.
  const uint64_t coinsDuringChain = BackendCoins() - spin["winAmount"].AsUInt64();

  Wait("1X1LockAnimation");
  EXPECT_EQ(Count("@LockAnimationView"), 3u);  // the two wilds of the second reel are not adjacent

  // Three icons are locked at first. The first re-spin adds two more to Reel1, which fills its
  // four rows, so that reel rolls no more and the lock sound comes a second time. The later
  // re-spins lock nothing new, so 5 icons and 2 sounds stay.
  const struct {
    std::string count;
    std::vector<int> rolling;
    std::vector<std::string> anticipated;
    size_t locked;
    long lockSounds;
  } reSpins[] = {{"3", {1, 2, 3, 4}, {"Reel1", "Reel2", "Reel3", "Reel4"}, 3, 1},
                 {"2", {2, 3, 4}, {"Reel2", "Reel3", "Reel4"}, 5, 2},
                 {"1", {2, 3, 4}, {"Reel2", "Reel3", "Reel4"}, 5, 2}};
  size_t screen = 0;
  for (const auto& reSpin : reSpins) {
    SCOPED_TRACE(reSpin.count + " left");
    EXPECT_EQ(WaitForRoll(), reSpin.rolling);
    EXPECT_EQ(Find("ReSpinsPanel/Count")->GetComponent<world::SpriteRenderer>()->GetSprite()->GetKey(),
              "OrvandelModule/ReSpins" + reSpin.count);
    EXPECT_EQ(LockedIcons(), reSpin.locked);
    EXPECT_EQ(TimesPlayed("lock_sound"), reSpin.lockSounds);
    EXPECT_EQ(FollowAnticipation(), reSpin.anticipated);
    // Entry 0 of the spins is the first screen, so the index is raised before it is used and the
    // first re-spin reads entry 1.
    EXPECT_EQ(ShownIcons(), RowsOf(spin["spins"][++screen]["screenElements"]));
    EXPECT_EQ(ShownCoins(), coinsDuringChain);
  }

  WaitGone("ReSpinsPanel");
  EXPECT_EQ(TimesPlayed("box_sound"), 1);
  ExpectOverWith(spin["screenCalculationElements"]);
  // The hidden icon in row 1 of reel 2 has opened into the "2" that the order named under
  // "reveal".
  EXPECT_EQ(ShownIcons()[1][2], "2");
}

TEST_F(SlotFeatures, FrozenIconsStayWhileThePointsCountTheReSpins) {
  OpenSlot("Quillameth");
  const Json spin = Spin(kFrozenChain);
  // The number serves as index and as count: re-spin 1 has one point lit and 7 icons frozen,
  // re-spin 2 has two points and 8 icons, the eighth having come with re-spin 1.
  for (size_t reSpin = 1; reSpin <= 2; ++reSpin) {
    EXPECT_THAT(WaitForRoll(), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(Count("Lit"), reSpin);
    EXPECT_EQ(LockedIcons(), 6 + reSpin);
    EXPECT_EQ(Count("@LockAnimationView"), 6 + reSpin);
    EXPECT_EQ(TimesPlayed("lock_sound"), static_cast<long>(reSpin));
    WaitForReels();
    EXPECT_EQ(ShownIcons(), RowsOf(spin["spins"][reSpin]["screenElements"]));
  }
  ExpectOverWith(spin["screenCalculationElements"]);
  EXPECT_EQ(TimesPlayed("unlock_sound"), 1);
  EXPECT_EQ(Count("Lit"), 0u);

  // The first point lights again after a chain that got no further.
  for (int chain = 0; chain < 2; ++chain) {
    const Json shortSpin = Spin(kShortFrozenChain);
    WaitForRoll();
    EXPECT_EQ(Count("Lit"), 1u);
    ExpectOverWith(shortSpin["screenCalculationElements"]);
  }
}

TEST_F(SlotFeatures, TheBonusReSpinRollsOnlyTheListedReels) {
  OpenSlot("Denkaro");
  const Json spin = Spin("bonusRespin");
  EXPECT_THAT(WaitForRoll(), ElementsAre(2, 3, 4));
  EXPECT_EQ(TimesPlayed("respin_sound"), 1);
  EXPECT_THAT(FollowAnticipation(), ElementsAre("Reel2", "Reel3", "Reel4"));
  ExpectOverWith(spin["bonusRespinScreenElements"]);

  ExpectError("the bonus re-spin lists a wrong reel");
  ExpectError("The spin failed");
  // Reel 2 rolled in the spin above, so it is the 5 that spoils the list. The whole re-spin is
  // then dropped, not just the bad entry, and the sound count stays at 1.
  Backend(R"({"rewrite": {"path": "slot/spin", "set": {"data.actionData.bonusRespinReelIds": [2, 5]}}})");
  Spin("bonusRespin");
  PlayUntilIdle();
  EXPECT_EQ(TimesPlayed("respin_sound"), 1);
  WaitForBalance();
}

TEST_F(SlotFeatures, WildsHoldTheirReelsToTheEndOfTheFreeSpins) {
  OpenSlot("Ostrilune");
  // The outcomes are used up in order: the first wins the series, and the others are the screens
  // of the free spins.
  for (const char* outcome : {"freeSpins", kOuterWilds, kMiddleWild, kNoWild, kNoWild, kNoWild, kNoWild, kNoWild}) {
    Force(outcome);
  }
  Spin();
  EXPECT_THAT(WaitForRoll(), ElementsAre(0, 1, 2, 3, 4));
  // The outer wilds have landed by now and keep reels 1 and 3 out of this roll. The middle one
  // then takes reel 2 as well, which leaves 0 and 4.
  EXPECT_THAT(WaitForRoll(), ElementsAre(0, 2, 4));
  const auto wilds = FindAll("WildAnimationIcon1x3");
  ASSERT_EQ(wilds.size(), 2u);
  EXPECT_EQ(wilds[0]->GetWorldPosition(), Machine()->MachineReelViews()[1]->GetReelCenterPosition());
  // A wild that came in as "wild" is shown as "wildFs" during the free spins.
  EXPECT_EQ(ShownIcons()[0][1], "wildFs");

  EXPECT_THAT(WaitForRoll(), ElementsAre(0, 4));
  PlayUntilIdle(300s);
  EXPECT_EQ(TimesPlayed("wild_sound"), 3);
  EXPECT_EQ(TimesPlayed("big_wild_sound"), 1);
  // Three reels hold a wild, yet four of these views stand at the end. They outlast the series and
  // go only with the next paid spin, checked below.
  EXPECT_EQ(Count("@FullReelWildAnimationView"), 4u);
  WaitForBalance();

  ExpectOverWith(Spin("loss")["screenElements"]);
  EXPECT_EQ(Count("@FullReelWildAnimationView"), 0u);
}

TEST_F(SlotFeatures, APlayerWhoReturnsToFreeSpinsFindsTheirWildsHeld) {
  ExpectError("FreeSpins ");
  OpenSlot("Ostrilune");
  // The spin that wins the series shows a wild too, which counts for nothing.
  Spin(R"({"screen": [["freeSpin", "wild", "freeSpin", "8", "freeSpin"], ["6", "7", "8", "5", "6"],
                      ["5", "7", "8", "6", "7"]]})");
  LeaveSlot();
  // The order must be in place before the slot opens, because the free spins go on there without a
  // press.
  Force(kOuterWilds);
  OpenSlot("Ostrilune");
  EXPECT_THAT(WaitForRoll(), ElementsAre(0, 1, 2, 3, 4));

  Wait("WildAnimationIcon1x3");
  LeaveSlot();
  Force(kNoWild);
  OpenSlot("Ostrilune");
  // The new screen has no wild, so the two reels that stand still can only be held by the spin
  // before the player left.
  EXPECT_THAT(WaitForRoll(), ElementsAre(0, 2, 4));
  EXPECT_EQ(Count("WildAnimationIcon1x3"), 2u);
}

TEST_F(SlotFeatures, TagsFlyToTheBarOnlyFromTheMinimumBetOn) {
  OpenSlot("Lumivar");
  const auto lock = Find("BonusBar")->Find("Lock")->GetComponent<world::SpriteRenderer>();
  // The lock's alpha needs a moment to settle after the slot opens, and again after the bet
  // changes.
  Step(500ms);
  EXPECT_EQ(lock->GetColor().a, 1);
  Spin(R"({"screen": [["1Inactive", "6", "7", "8", "5"], ["5", "6", "7", "8", "6"], ["5", "6", "7", "8", "7"]]})");
  WaitForIdle();
  EXPECT_EQ(Count("InactiveIconTag"), 1u);
  EXPECT_EQ(TimesPlayed("tag_sound"), 0);

  Tap("MaxBet");
  Step(500ms);
  EXPECT_EQ(lock->GetColor().a, 0);
  Spin(kThreeTags);
  Wait("@FlyingTagAnimationView");
  const auto tags = FindAll("@FlyingTagAnimationView");
  ASSERT_EQ(tags.size(), 3u);
  const Node& icon = Machine()->MachineReelViews()[0]->IconAt(0)->GetNode();
  // The icon's own tag is its last child. It is hidden while a copy flies, and the copy has to
  // start exactly where the tag was.
  const Node& ownTag = *icon.GetChildren().back();
  EXPECT_FALSE(ownTag.IsActive());
  EXPECT_EQ(tags[0]->GetWorldPosition(), ownTag.GetWorldPosition());
  Step(1s);
  for (const auto& tag : tags)
    EXPECT_NEAR(tag->GetWorldPosition().x, Find("BonusBar/Medal")->GetWorldPosition().x, 0.01);
  // The tags have reached the medal, but the bar rises only later. Three tags of 30 steps then
  // make 0.1.
  EXPECT_EQ(BarFill(), 0);

  WaitForIdle();
  Step(600ms);
  EXPECT_EQ(Count("@FlyingTagAnimationView"), 0u);
  EXPECT_FLOAT_EQ(BarFill(), 3.0f / 30);
  WaitForBalance();
}

TEST_F(SlotFeatures, AFullBarPlaysItsIconsBeforeTheBonusGameAlsoAtEntry) {
  OpenSlot("Ostrilune");
  Spin(R"({"outcome": "fullBar",
           "screen": [["5", "bonus", "7", "8", "5"], ["5", "6", "7", "bonus", "6"], ["5", "6", "7", "8", "7"]]})");
  WaitForReels();
  Step(1s);
  EXPECT_EQ(BarFill(), 1);
  // Thirty steps of 7% are 210%, so 2,100 belongs to a bet of 1,000.
  EXPECT_EQ(Text("BonusBar/Value"), "2,100");  // 30 steps of 7% of the bet
  EXPECT_EQ(Count("Bones/Glow"), 2u);
  EXPECT_EQ(TimesPlayed("special_icon_sound"), 1);
  EXPECT_FALSE(IsInBonusGame());

  // The player leaves before the bonus game has begun. On return the icons must play once more,
  // hence the second sound, and the game must still follow.
  LeaveSlot();
  OpenSlot("Ostrilune");
  PlayBonusGame();
  EXPECT_EQ(TimesPlayed("special_icon_sound"), 2);
  WaitForBalance();
  EXPECT_EQ(BarFill(), 0);
}

TEST_F(SlotFeatures, LeavingInTheMiddleOfAFeatureLosesNothing) {
  const struct {
    const char* slot;
    const char* outcome;
    const char* leaveAt;
  } cases[] = {{"Orvandel", kLockedChain, "@LockAnimationView"},
               {"Orvandel", kLockedChain, "@AnticipationAnimationView"},
               {"Orvandel", "hidden", "Bones/Glow"},
               {"Quillameth", kFrozenChain, "@LockAnimationView"},
               {"Quillameth", kFrozenChain, "Point1/Lit"},
               {"Denkaro", "bonusRespin", "Reel3/@AnticipationAnimationView"},
               {"Lumivar", kThreeTags, "@FlyingTagAnimationView"}};
  for (const auto& [slot, outcome, leaveAt] : cases) {
    SCOPED_TRACE(std::string(slot) + " at " + leaveAt);
    OpenSlot(slot);
    const Json spin = Spin(outcome);
    Wait(leaveAt);
    LeaveSlot();
    // Taken right after leaving. If it grows within the next three seconds, something of the
    // closed slot is still running.
    const size_t played = sounds.size();
    Step(3s);
    WaitForBalance();
    EXPECT_EQ(sounds.size(), played);

    OpenSlot(slot);
    // The slot reopens on the final screen with nothing held, however early in the feature the
    // player left.
    ExpectOverWith(spin["screenCalculationElements"]);
    LeaveSlot();
  }
}

}  // namespace
}  // namespace journeys
