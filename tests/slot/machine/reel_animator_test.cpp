/*
 * Spins a single reel on simulated time and checks that it lands exactly on its rows with the
 * result in the right order. The animator asks for an icon through UpdateNextReelIcon, and the
 * fixture answers by numbering the container that waits above the top row. Spin starts the reel
 * and asks for its stop at once, RunToTheEnd waits for that stop, and ExpectTheResultOnItsRows
 * compares the outcome. Long frames, quick stops, pauses and anticipation are laid over this same
 * sequence.
 */
#include "slot/machine/reel_animator.h"

#include "core/providers/debug_provider.h"
#include "core/sound/sound_installer.h"
#include "platform/scene/component_registry.h"
#include "tests/support/engine_test.h"

namespace slot {
namespace {

constexpr int kRows = 3;
// A hair shorter than the frame that Step uses, so Step(kFrame * n) runs n frames.
constexpr Seconds kFrame{1.0 / 60};

/// No slot is open, so the sound of the stop is missing.
struct SilentLog : IAppDebugProvider {
  void Init() override {}
  void Write(LogLevel, std::string_view) override {}
};

struct CountedVibrations : IVibrationManager {
  void Vibrate(VibrationType) override { ++count; }
  bool IsEnabledVibration() const override { return true; }
  void SetEnabledVibration(bool) override {}

  int count = 0;
};

/// A reel of three rows, one unit apart. An icon is a number: 0 for a random one, 1 to 3 for the result.
class ReelAnimatorTest : public test_support::EngineTest {
 protected:
  void SetUp() override {
    RegisterSoundComponents(*container->Resolve<ComponentRegistry>());
    container->Bind<IAppDebugProvider, SilentLog>();
    container->BindInstance<IVibrationManager>(vibrations);
    container->Install<SoundInstaller>();
    animator = container->Create<MachineReelViewAnimator>();
    reel->AddComponent(animator);

    // Starts at -1 because a fourth container waits above the three visible rows; row r lies at y
    // = -r, so that one is at 1.
    for (int row = -1; row < kRows; ++row) {
      const auto place = containers.emplace_back(reel->CreateChild("Row")->AddComponent<ReelIconContainerView>());
      place->PositionId = row;
      place->SetYPosition(static_cast<float>(-row));
    }
    animator->SetupReelViewAnimator(config, containers);
    // The container at -1 is the one about to enter, so it takes the new icon: the next result
    // number for a final icon, 0 for a passing one.
    animator->UpdateNextReelIcon.Subscribe([this](bool isFinalIcon) {
      for (const auto& place : containers) {
        if (place->PositionId == -1) icons[place.Get()] = isFinalIcon ? ++finalIcons : 0;
      }
    });
  }

  // Resets the counters because tests spin the same reel many times; numbering from an earlier
  // spin would otherwise run on past 3.
  void Spin() {
    finalIcons = 0;
    vibrations->count = 0;
    animator->StartRotating({}).Detach();
    stop = animator->StopRotating({});
  }

  /// Gives the seconds that it took.
  double RunToTheEnd() {
    const double start = Loop::Current().Time();
    Await(stop);
    return Loop::Current().Time() - start;
  }

  void ExpectTheResultOnItsRows() {
    std::map<float, int> shown;
    for (const auto& place : containers) {
      EXPECT_EQ(place->YPosition(), -place->PositionId);
      shown[place->YPosition()] = icons[place.Get()];
    }
    // The first result icon enters first and travels furthest, so 1 ends at the bottom, y = -2,
    // and 3 on top, with a random icon waiting above. Two containers at the same height would
    // share a key and leave the map short of an entry.
    EXPECT_EQ(shown, (std::map<float, int>{{1, 0}, {0, 3}, {-1, 2}, {-2, 1}}));
    EXPECT_EQ(vibrations->count, 1);
  }

  const Ref<ReelAnimatorConfig> config = Make<ReelAnimatorConfig>(ReelAnimatorConfig{
      .delayBeforeStart = 0.2f,
      .accelerationCurve = anim::Curve({{0, 0.8f}, {1, 1}}),
      .accelerationTime = 0.1f,
      .speed = 25,
      .rotationTime = 0.3f,
      .stoppingCurve = anim::Curve({{0, 0.4f}}),
      .stoppingTime = 0.3f,
      .bouncingOffset = 0.3f,
  });
  const Ref<CountedVibrations> vibrations = Make<CountedVibrations>();
  const Handle<Node> reel = tree->CreateNode("Reel");
  Ref<MachineReelViewAnimator> animator;
  IconContainers containers;
  std::map<const ReelIconContainerView*, int> icons;
  int finalIcons = 0;
  Task<> stop;
};

TEST_F(ReelAnimatorTest, LandsOnItsRowsWhicheverFrameIsLong) {
  Spin();
  const double frames = RunToTheEnd() / kFrame.count();
  ExpectTheResultOnItsRows();
  EXPECT_NEAR(frames, 80, 8);

  // Lets the long frame fall on every frame of a normal spin in turn. At 300 ms it is as long as
  // 18 usual frames and can run across the border between phases.
  for (int longFrame = 0; longFrame < frames; ++longFrame) {
    SCOPED_TRACE(longFrame);
    Spin();
    Step(kFrame * longFrame);
    engine.RunFrame(300ms);
    RunToTheEnd();
    ExpectTheResultOnItsRows();
  }

  Spin();
  for (int frame = 0; frame < 20; ++frame) engine.RunFrame(300ms);
  ASSERT_TRUE(stop.IsDone());
  ExpectTheResultOnItsRows();
}

TEST_F(ReelAnimatorTest, AQuickStopLeavesOnlyTheAccelerationTheResultAndTheBounce) {
  Spin();
  // Anticipation alone would keep the reel rolling without end; the quick stop has to win over it.
  animator->SetupAnticipation(kKeepRolling, 0);
  animator->QuickStop(true);
  EXPECT_LT(RunToTheEnd(), 0.55);
  ExpectTheResultOnItsRows();

  Spin();
  EXPECT_NEAR(RunToTheEnd(), 1.3, 0.15) << "neither the quick stop nor the anticipation outlasts its spin";
}

TEST_F(ReelAnimatorTest, EndsAlsoWhereTheConfigGivesNoSpeed) {
  config->stoppingCurve = {};
  Spin();
  RunToTheEnd();
  ExpectTheResultOnItsRows();

  // With no speed at all the reel can never cover the remaining distance, so the stop must end
  // without waiting for that.
  config->speed = 0;
  config->minStoppingSpeed = 0;
  Spin();
  RunToTheEnd();
  ExpectTheResultOnItsRows();
}

TEST_F(ReelAnimatorTest, KeepsRollingUntilItIsGivenATimeWheneverItIsToldBeforeTheResultEnters) {
  for (int frame = 0; frame < 52; ++frame) {
    SCOPED_TRACE(frame);
    Spin();
    Step(kFrame * frame);
    animator->SetupAnticipation(kKeepRolling, 30);
    // Two seconds are longer than a whole normal spin of about 1.3, so a reel that ignored the
    // hold would have shown result icons by now.
    Step(2s);
    ASSERT_EQ(finalIcons, 0);
    animator->SetupAnticipation(0.2f, 30);
    EXPECT_LT(RunToTheEnd(), 1);
    ExpectTheResultOnItsRows();
  }
}

TEST_F(ReelAnimatorTest, APauseFreezesMotionAndClocks) {
  // Laid end to end, the config's times put these moments in the delay, the acceleration, the
  // rotation and, twice, the stopping.
  for (const Seconds moment : {0.1s, 0.25s, 0.5s, 0.8s, 1.0s}) {
    Spin();
    Step(moment);
    animator->PauseRotating(true);
    const float y = containers[0]->YPosition();
    Step(2s);
    EXPECT_EQ(containers[0]->YPosition(), y);
    animator->PauseRotating(false);
    // RunToTheEnd begins counting after the pause, so the sum comes to a normal spin only if the
    // two paused seconds used up none of the reel's own times.
    EXPECT_NEAR(RunToTheEnd() + moment.count(), 1.3, 0.15);
    ExpectTheResultOnItsRows();
  }
}

}  // namespace
}  // namespace slot
