/*
 * Checks the tweens that move, fade, turn and scale a node over game time, alone or chained into
 * sequences. Each test starts tweens on the fixture's node, runs the stage forward and compares
 * the node, the recorded calls and the result of Finished. A tween that ends by itself or by
 * Complete runs its callbacks, while one that is killed or loses its node runs none. The ticker
 * count shows whether ended tweens have left the loop.
 */
#include "platform/anim/tween.h"

#include <gmock/gmock.h>

#include <limits>

#include "tests/support/stage.h"

namespace platform::anim {
namespace {

using testing::ElementsAre;

class TweenTest : public Stage {
 protected:
  Node& node = *tree->CreateNode("Node");
  std::vector<std::string> calls;

  auto Note(std::string call) {
    return [this, call] { calls.push_back(call); };
  }
};

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
  // Step jumps by its nature, so the loop stops before it. Samples lie 0.001 apart and may differ
  // by 0.02, which allows a slope of up to 20.
  for (int number = 0; number < static_cast<int>(Ease::Step); ++number) {
    const auto ease = static_cast<Ease>(number);
    for (int step = 0; step < 1000; ++step) {
      ASSERT_NEAR(Eased(ease, step / 1000.f), Eased(ease, (step + 1) / 1000.f), 0.02f) << EnumName(ease) << step;
    }
  }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndLandsExactly) {
  const Tween move = MoveTo(node, {0.1f, 7}, 1s).SetDelay(500ms).SetEase(Ease::Linear).OnComplete(&node, Note("end"));
  RunFor(250ms);
  node.SetPosition({1000, 1});
  RunFor(750ms);
  // The move is 500ms old, half its length. It took its start from the position set during the
  // delay, so y is halfway from 1 to 7.
  EXPECT_NEAR(node.GetPosition().y, 4, 0.001f);
  RunFor(500ms);
  EXPECT_EQ(node.GetPosition(), (Vec2{0.1f, 7}));
  EXPECT_TRUE(move.Finished().GetResult());
  EXPECT_THAT(calls, ElementsAre("end"));
  EXPECT_EQ(loop.TickerCount(), 0);
}

TEST_F(TweenTest, ACounterIsExactAndNeverLeavesItsRange) {
  constexpr uint64_t kTop = std::numeric_limits<uint64_t>::max();
  for (const auto& [from, to] : {std::pair{kTop - 7, kTop}, {0, kTop}, {kTop - 1, 3}}) {
    // The list starts with the first value, so being sorted and ending on the last one proves that
    // no value left the range. Near the top of 64 bits a double can't tell neighbours apart, so a
    // counter computed in floating point alone would fail here.
    std::vector<uint64_t> shown{from};
    TweenValue(node, from, to, 1s, [&](uint64_t value) { shown.push_back(value); });
    RunFor(1s);
    EXPECT_EQ(shown.back(), to);
    if (to < from) std::reverse(shown.begin(), shown.end());
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  }
}

TEST_F(TweenTest, RotationTakesTheLongWay) {
  node.SetRotation(10);
  RotateTo(node, 730, 1s).SetEase(Ease::Linear);
  RunFor(250ms);
  // A quarter of the 720 degrees from 10 to 730 is 180, so the node stands at 190. The shortest
  // way would not turn it at all, as 730 is the same angle as 10.
  EXPECT_NEAR(node.GetRotation(), 190, 0.01f);
  RunFor(750ms);
  EXPECT_EQ(node.GetRotation(), 10);
}

TEST_F(TweenTest, LoopsRestartOrSwingBack) {
  node.SetOpacity(0);
  const Tween blink = FadeTo(node, 1, 500ms).SetLoops(8, LoopMode::Yoyo);
  const Tween spin = RotateBy(node, 90, 1s).SetEase(Ease::Linear).SetLoops(kForever);
  RunFor(3500ms);
  // Seven of the eight swings are over, and an odd number ends at the far value. The spin is half
  // way through its fourth turn, and as each loop restarts, that is 45 degrees.
  EXPECT_NEAR(node.GetOpacity(), 1, 0.001f);
  EXPECT_NEAR(node.GetRotation(), 45, 0.01f);
  RunFor(500ms);
  EXPECT_EQ(node.GetOpacity(), 0);
  EXPECT_FALSE(blink.IsActive());
  // An endless tween has no last value to land on, so Finished gives false here, as it does after
  // Kill.
  spin.Complete();
  EXPECT_FALSE(spin.Finished().GetResult());
}

TEST_F(TweenTest, ASequenceLosesNoTimeAndWaitsForItsLongestJoinedStep) {
  Sequence steps(node);
  // Each pause is shorter than a frame. The time a step leaves over must go to the next one, or
  // these 500ms would take a hundred frames instead of thirty.
  for (int step = 0; step < 100; ++step) steps.AppendInterval(5ms);
  steps.Append(ScaleTo(node, {2, 2}, 100ms)).Join(MoveTo(node, {5, 5}, 500ms)).AppendCallback(Note("end"));
  RunFrames(59);
  EXPECT_EQ(node.GetScale(), (Vec2{2, 2}));
  EXPECT_THAT(calls, ElementsAre());
  RunFrames(1);
  EXPECT_THAT(calls, ElementsAre("end"));
}

TEST_F(TweenTest, CompleteRunsTheCallbacksOnceAndKillRunsNone) {
  const auto start = [&](Vec2 to) {
    return Sequence(node).Append(MoveTo(node, to, 1s)).AppendCallback(Note("step")).OnComplete(&node, Note("end"));
  };
  const Tween completed = start({9, 9});
  completed.Complete();
  completed.Complete();
  EXPECT_EQ(node.GetPosition(), (Vec2{9, 9}));

  const Tween killed = start({});
  killed.Kill();
  killed.Complete();
  RunFor(2s);
  EXPECT_EQ(node.GetPosition(), (Vec2{9, 9}));
  EXPECT_FALSE(killed.Finished().GetResult());
  EXPECT_THAT(calls, ElementsAre("step", "end"));
}

TEST_F(TweenTest, AStepMayKillOrCompleteItsOwnSequence) {
  const Sequence killed(node), completed(node);
  // The lambda holds a copy of the sequence, and the copy steers the same running sequence.
  killed.AppendCallback([=] { killed.Kill(); }).AppendCallback(Note("after kill"));
  completed.AppendCallback([=] { completed.Complete(); }).AppendInterval(9s).AppendCallback(Note("after complete"));
  RunFrames(2);
  EXPECT_THAT(calls, ElementsAre("after complete"));
  EXPECT_EQ(loop.TickerCount(), 0);
}

TEST_F(TweenTest, EndsWithItsNodeAndCancelsItsWaiters) {
  // The callback's owner is the tree, which outlives the node, so the missing call is due to the
  // tween's own end.
  const Tween move = MoveTo(node, {1, 1}, 1s).OnComplete(tree.get(), Note("end"));
  node.Destroy();
  RunFrames(1);
  EXPECT_FALSE(move.IsActive());
  move.Complete();
  RunFrames(1);
  EXPECT_TRUE(move.Finished().IsCancelled());
  EXPECT_THAT(calls, ElementsAre());
}

TEST_F(TweenTest, APunchSwellsAndComesBackExactly) {
  node.SetScale(2);
  PunchScale(node, {0.1f, 0.1f}, 250ms);
  RunFrames(4);
  // The punch is added to the scale: 2 + 0.1, not 2 * 1.1.
  EXPECT_NEAR(node.GetScale().x, 2.1f, 0.01f);
  RunFrames(11);
  EXPECT_EQ(node.GetScale(), (Vec2{2, 2}));
}

}  // namespace
}  // namespace platform::anim
