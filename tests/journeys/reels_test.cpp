/*
 * Spins the reels of several slots and checks when each reel stops, which icons and win lines are
 * drawn, and where the anticipation effect lies. The helpers sample the scene frame by frame:
 * TimeTheStops runs until no reel rolls, and ReelsUnderTheEffect counts the effect's frames
 * through the callback it hands to TimeTheStops. Both therefore have to be called after a spin has
 * begun. The icons are compared with the spin's own reply, so a test passes the Json returned by
 * Spin on to ExpectOnScreen.
 */
#include <sanitizer/allocator_interface.h>

#include "platform/world/polyline.h"
#include "slot/machine/icon_view.h"
#include "slot/machine/reel_view.h"
#include "tests/journeys/slot_journey.h"

namespace journeys {
namespace {

using testing::ElementsAre;

// Lions on the middle row from the left, and on the line that dips from it: lines 1 and 17.
constexpr char kTwoLines[] =
    R"({"screen": [["5", "6", "7", "8", "2"], ["1", "1", "1", "3", "4"], ["2", "3", "1", "4", "5"]]})";
// Two free-spin icons, after which every reel may bring the third.
constexpr char kTeaser[] =
    R"({"screen": [["freeSpin", "6", "7", "8", "5"], ["5", "freeSpin", "8", "6", "7"], ["7", "8", "5", "5", "6"]]})";

class Reels : public SlotJourney {
 protected:
  /// For each reel, the seconds from now until it stands.
  std::vector<double> TimeTheStops(const std::function<void()>& eachFrame = [] {}) {
    // A reel's entry is overwritten on each check while it rolls, so it ends as the last moment
    // the reel was seen moving. A reel that never rolls keeps 0.
    const double start = Time();
    std::vector<double> stops(5);
    WaitUntil([&] {
      eachFrame();
      for (size_t reel = 0; reel < stops.size(); ++reel) {
        if (Machine()->MachineReelViews()[reel]->IsRolling()) stops[reel] = Time() - start;
      }
      return !IsAnyReelRolling();
    });
    return stops;
  }

  /// Runs until the reels stand, and gives those that the anticipation effect lay over for half a second or more.
  std::vector<std::string> ReelsUnderTheEffect() {
    std::map<std::string, int> frames;
    TimeTheStops([&] {
      // The effect hangs below the reel it covers, so the parent's name tells which reel that is.
      // The map sorts by name, which gives the result in reel order.
      for (const auto& effect : FindAll("@AnticipationAnimationView")) ++frames[effect->GetParent()->GetName()];
    });
    EXPECT_FALSE(IsVisible("@AnticipationAnimationView"));
    std::vector<std::string> reels;
    for (const auto& [reel, count] : frames) {
      if (count >= 30) reels.push_back(reel);
    }
    return reels;
  }

  /// Where the icons are drawn, and not only where the reels believe them to be.
  void ExpectOnScreen(const Json& spin) {
    // A failed ASSERT leaves only this helper and not the test that called it; the positions below
    // are then not checked.
    ASSERT_EQ(ShownIcons(), RowsOf(spin["screenElements"]));
    for (const auto& reel : Machine()->MachineReelViews()) {
      const float top = reel->GetNode().GetWorldPosition().y;
      // The reel's node lies at its upper edge, so the distance to the centre is half the height.
      // With three rows it is 1.5 pitches, and 1.5 * 2 / 3 gives one; the rows then centre at 0.5,
      // 1.5 and 2.5 pitches below the top.
      const float pitch = (top - reel->GetReelCenterPosition().y) * 2 / static_cast<float>(reel->RowCount());
      for (int row = 0; row < reel->RowCount(); ++row) {
        EXPECT_NEAR(reel->IconAt(row)->GetNode().GetWorldPosition().y, top - pitch * (row + 0.5), 1e-4);
      }
    }
  }

  /// For each line that shows, the heights of its points above the middle row, in pixels.
  std::vector<std::vector<int>> ShownLines() {
    const float middle = Machine()->MachineReelViews()[0]->GetReelCenterPosition().y;
    std::vector<std::vector<int>> lines;
    for (const auto& node : FindAll("@WinLineFromAlphaViewAnimation")) {
      const auto line = node->GetComponent<world::Polyline>();
      // A line that is still fading in or out is left out, so callers see only lines at full
      // strength.
      if (!line->IsEnabled() || line->GetStartColor().a < 1) continue;
      lines.emplace_back();
      for (Vec2 point : line->GetPoints()) lines.back().push_back(std::lround((point.y - middle) * kPixelsPerUnit));
    }
    return lines;
  }

  size_t PulsingIcons() { return FindAll("Skeleton/Bones/Outline").size(); }
  auto TimesPlayed(const std::string& clip) { return std::ranges::count(SoundsPlayed(), clip); }
};

TEST_F(Reels, StopFromLeftToRightOnTheReplysIconsInAboutTwoSeconds) {
  Backend(R"({"player": {"level": 10}})");
  for (const char* name : {"Denkaro", "Quillameth"}) {
    SCOPED_TRACE(name);
    OpenSlot(name);
    sounds.clear();
    const Json spin = Spin("loss");
    const auto stops = TimeTheStops();
    ExpectOnScreen(spin);
    // Stops 0.4 s apart with the last at 2.2 s put the first at about 2.2 - 4 * 0.4 = 0.6 s.
    for (size_t reel = 1; reel < stops.size(); ++reel) EXPECT_NEAR(stops[reel] - stops[reel - 1], 0.4, 0.1);
    EXPECT_NEAR(stops.back(), 2.2, 0.3);
    EXPECT_EQ(TimesPlayed("reel_spin"), 1);
    EXPECT_EQ(TimesPlayed("reel_stop_sound"), 5);
  }
}

TEST_F(Reels, EndOnTheReplysIconsAfterALongFrameInAnyPhaseAndAfterAQuickStop) {
  OpenSlot("Denkaro");
  // The reels are staggered, so each of these moments finds them in several phases.
  for (int frames = 0; frames < 60; frames += 7) {
    SCOPED_TRACE(frames);
    const Json spin = Spin("loss");
    Step(kFrame * frames);
    LongFrame(300ms);
    WaitForIdle();
    ExpectOnScreen(spin);
  }

  const Json spin = Spin("loss");
  TapNow("SpinButton");
  // Even the last reel must stand within 0.6 s, against about 2.2 s for a spin left alone.
  EXPECT_LT(std::ranges::max(TimeTheStops()), 0.6);
  ExpectOnScreen(spin);
}

TEST_F(Reels, KeepTheirRhythmWhenTheReplyIsLate) {
  OpenSlot("Denkaro");
  Backend(R"({"delay": {"path": "slot/spin", "ms": 3000}})");
  const Json spin = Spin("loss");
  const auto stops = TimeTheStops();
  // Only the gaps between the stops are checked here, since the total depends on the delay.
  for (size_t reel = 1; reel < stops.size(); ++reel) EXPECT_NEAR(stops[reel] - stops[reel - 1], 0.4, 0.1);
  ExpectOnScreen(spin);
}

#if __has_feature(address_sanitizer)
TEST_F(Reels, RollWithoutAllocating) {
  // The hooks are plain functions that can capture nothing, hence the static counter. Being
  // thread_local, it counts only what the thread running the frames allocates.
  static thread_local int allocations = 0;
  static const int hooked = __sanitizer_install_malloc_and_free_hooks(
      [](const volatile void*, size_t) { ++allocations; }, [](const volatile void*) {});
  ASSERT_NE(hooked, 0);
  const auto countFramesThatAllocate = [&] {
    int frames = 0;
    for (int frame = 0; frame < 300; ++frame) {
      allocations = 0;
      Game().RunFrame(kFrame);
      // Adds one for a frame with any allocation, however many it made.
      frames += allocations > 0;
    }
    return frames;
  };

  OpenSlot("Denkaro");
  Step(6s);
  // The scene allocates now and then even at rest, so the rolling reels are measured against this
  // count over another 300 frames.
  const int atRest = countFramesThatAllocate();
  Machine()->DoSpin(false, {});
  Step(3s);
  // Labels count down, and now and then a list reaches a length that it never had.
  EXPECT_LE(countFramesThatAllocate(), atRest + 3);
  EXPECT_LT(atRest, 30);
}
#endif

TEST_F(Reels, ShowAnotherIconForOneThatTheSlotLacksAndSkipALineThatItLacks) {
  OpenSlot("Lumivar");
  ExpectError("no icon \"dragon\"");
  ExpectError("Cannot draw win line 99");
  // Element 0.4 is the top icon of the last reel, which belongs to neither winning line, and 99
  // replaces the number of the first line. One line is left to draw, and the spin must still end
  // and pay.
  Backend(R"({"rewrite": {"path": "slot/spin", "set": {"data.actionData.screenElements.0.4": "dragon",
                                                       "data.actionData.winLines.0.lineNumber": 99}}})");
  Spin(kTwoLines);
  WaitUntil([&] { return ShownLines().size() == 1; }, "the other line");
  WaitForIdle();
  WaitForBalance();
}

TEST_F(Reels, WinLinesShowTogetherAndThenInTurnUntilTheNextSpin) {
  // Seven points for each line. The dipping one runs 10 pixels above the straight one, and only
  // its fourth point, at the third reel, drops to -140.
  const std::vector<int> straight(7, 0), dipping{10, 10, 10, -140, 10, 10, 10};
  OpenSlot("Lumivar");
  Spin(kTwoLines);
  WaitUntil([&] { return !ShownLines().empty(); }, "the lines");
  EXPECT_THAT(ShownLines(), ElementsAre(straight, dipping));
  // Each line has three lions and they share the first two, so 3 + 3 - 2 = 4 icons pulse.
  EXPECT_EQ(PulsingIcons(), 4);

  // The third entry is the first line again, which shows that the turns start over.
  for (const auto& line : {straight, dipping, straight}) {
    WaitUntil([&] { return ShownLines() == std::vector<std::vector<int>>{line}; }, "the next line", 4s);
    EXPECT_EQ(PulsingIcons(), 3);
  }
  EXPECT_EQ(TimesPlayed("winline"), 1);

  Spin("loss");
  EXPECT_FALSE(Game().tree->GetSceneRoot().GetComponentInChildren<world::Polyline>());
  EXPECT_EQ(PulsingIcons(), 0);
}

TEST_F(Reels, AnticipationWalksAlongThePlannedReelsUnlessTheyAreStopped) {
  OpenSlot("Lumivar");
  Json spin = Spin(kTeaser);
  // The names count from zero: the free-spin icons lie on Reel0 and Reel1, so the effect covers
  // the three reels after them.
  EXPECT_THAT(ReelsUnderTheEffect(), ElementsAre("Reel2", "Reel3", "Reel4"));
  ExpectOnScreen(spin);
  EXPECT_EQ(TimesPlayed("antisipator"), 2);
  EXPECT_EQ(TimesPlayed("antisipator_finish"), 1);

  WaitForIdle();
  spin = Spin(kTeaser);
  // The stop has to come while the effect is showing; it must vanish at once, and the reels must
  // still land on the reply.
  Wait("@AnticipationAnimationView");
  TapNow("SpinButton");
  EXPECT_FALSE(IsVisible("@AnticipationAnimationView"));
  EXPECT_LT(std::ranges::max(TimeTheStops()), 0.6);
  ExpectOnScreen(spin);
}

TEST_F(Reels, AnticipationComesInTimeAtOtherFrameRatesAndAfterALateReply) {
  OpenSlot("Lumivar");
  for (const bool isLate : {false, true}) {
    for (const int rate : {30, 40, 50, 60, 75, 144}) {
      if (isLate) Backend(R"({"delay": {"path": "slot/spin", "ms": 2000}})");
      Backend(R"({"player": {"xp": 0}})");
      Spin(kTeaser);
      std::map<std::string, double> seconds;
      // The limit is 15 seconds at any rate, for example 450 frames at 30, so a reel that never
      // stops fails the test and does not hang it.
      for (int frame = 0; frame < rate * 15 && IsAnyReelRolling(); ++frame) {
        LongFrame(Seconds(1.0 / rate));
        for (const auto& effect : FindAll("@AnticipationAnimationView")) {
          // Sums time and not frames, so one expected value of 1.8 s serves all the rates.
          seconds[effect->GetParent()->GetName()] += 1.0 / rate;
        }
      }
      for (const char* reel : {"Reel2", "Reel3", "Reel4"}) {
        // A reel that the effect never covered is missing from the map and reads as 0, which fails
        // here.
        EXPECT_NEAR(seconds[reel], 1.8, 0.4) << reel << " at " << rate << (isLate ? ", late" : "");
      }
      WaitForIdle();
    }
  }
}

TEST_F(Reels, AnticipationPassesOverAHeldReel) {
  OpenSlot("Lumivar");
  for (const auto& [held, expected] : {std::pair{3, std::vector<std::string>{"Reel2", "Reel4"}},
                                       std::pair{2, std::vector<std::string>{"Reel3", "Reel4"}}}) {
    Machine()->MachineReelViews()[held]->IsLocked = true;
    Spin(kTeaser);
    EXPECT_EQ(ReelsUnderTheEffect(), expected);
    WaitForIdle();
    // The next round spins the same machine, so the reel has to be released first.
    Machine()->MachineReelViews()[held]->IsLocked = false;
  }
}

}  // namespace
}  // namespace journeys
