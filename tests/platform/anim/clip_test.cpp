/*
 * Checks that animation described in JSON moves nodes as written, from single curves up to state
 * machines and jointed figures. Curves and controllers are parsed straight from text, while the
 * component tests show a JSON scene on a Stage, run time forward and read the nodes back by path.
 * Time adds up within a test, so an expected value depends on all the frames run before it.
 */
#include <gmock/gmock.h>

#include "platform/anim/animator.h"
#include "platform/anim/motion.h"
#include "platform/anim/skeleton.h"
#include "platform/scene/template.h"
#include "tests/support/stage.h"

namespace platform::anim {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Curve, ReadsItsThreeFormsAndIsLevelOutsideItsKeys) {
  // Each row gives a curve, a time and the value expected there. Values in a plain list are spread
  // evenly over a length of 1, so 0.25 lies halfway between the first two of three keys. An ease
  // named in a key shapes the stretch that leads up to that key: time 1 is halfway from 0.5 to
  // 1.5, InQuad turns that into 0.25, and 2 + 0.25 * 4 = 3.
  const std::tuple<const char*, float, float> cases[] = {
      {"0.4", 7, 0.4f},
      {"[0, 1, 0.5]", 0.25f, 0.5f},
      {"[0, 1, 0.5]", 2, 0.5f},
      {R"({"0.5": 2, "1.5 InQuad": 6})", 0, 2},
      {R"({"0.5": 2, "1.5 InQuad": 6})", 1, 3},
  };
  for (const auto& [text, time, value] : cases) {
    const auto curve = FromJson<Curve>(Json::Parse(text));
    EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << text;
    EXPECT_FLOAT_EQ(FromJson<Curve>(ToJson(curve)).Evaluate(time), value) << text;
  }
}

TEST(AnimatorController, NamesWhatIsWrong) {
  const std::pair<std::string, const char*> cases[] = {
      {R"({})", "at least one clip"},
      {R"({"A": {"Glow.alfa": 1}})", "clips.A.Glow.alfa"},
      {R"({"A": {"x": [0, 1]}})", "length"},
      {R"({"A": {"x": {"1": 0, "0.5": 1}}})", "order of time"},
      {R"({"A": {"x Wobbly": 1}})", "Wobbly"},
      {R"({"A": {"active": false}})", "switch off"},
      {R"({"A": {"length": 1, "events": {"Late": 2}}})", "after the clip's end"},
      {R"({"A": {"next": "Nowhere"}})", "Nowhere"},
  };
  for (const auto& [clips, message] : cases) {
    const Json json = Json::Parse(R"({"clips": )" + clips + "}");
    EXPECT_THAT([&] { AnimatorController{json}; }, ThrowsMessage<JsonError>(HasSubstr(message)));
  }
}

using MotionTest = Stage;

TEST_F(MotionTest, MovesAroundWhereverCodePutsTheNodeAndUndoesItself) {
  Show(
      R"([{"name": "Coin", "position": [0, 50], "components": {"Motion": {"play": "bob", "length": 1, "amount": 2}}}])");
  // The motion is an offset on top of the position set by code: 212 is 200 plus 12 and owes
  // nothing to the 50 in the scene. Switching the node off must take the offset away exactly.
  At("Coin").SetPosition({7, 200});
  RunFrames(29);
  EXPECT_NEAR(At("Coin").GetPosition().y, 212, 0.01f);
  At("Coin").SetActive(false);
  EXPECT_EQ(At("Coin").GetPosition(), (Vec2{7, 200}));
}

TEST_F(MotionTest, ShowsItsFirstPoseAtOnceAndCompletesOnce) {
  Show(
      R"([{"name": "Frame", "active": false, "scale": 2, "components": {"Motion": {"play": "spring-in", "delay": 1}}}])");
  int completions = 0;
  Get<Motion>("Frame").onComplete.Subscribe([&] { ++completions; });
  At("Frame").SetActive(true);
  // No frame has run since the activation and the delay still lies ahead, yet the first pose must
  // show already, or the node would appear in full while it waits.
  EXPECT_EQ(At("Frame").GetOpacity(), 0);
  RunFor(1s);
  EXPECT_NEAR(At("Frame").GetScale().x, 1, 0.001f);
  RunFor(1s);
  EXPECT_EQ(At("Frame").GetScale(), (Vec2{2, 2}));
  EXPECT_EQ(completions, 1);
}

class AnimatorTest : public Stage {
 protected:
  void SetUp() override {
    // The outer "on" belongs to no single clip, so its transitions can lead out of a state that
    // does not list them. Roll loops, and its onEnd transition is tried only when a pass ends.
    AddBundle("die", {{"Die.animator", R"({"on": {"Reset": "Idle", "Show=0": "Shown"}, "clips": {
      "Idle": {"on": {"Start": "Roll", "IsLit": "Lit"}},
      "Roll": {"length": 1, "loop": true, "Face.x Linear": [0, 60], "onEnd": {"Finish": "Settle"}},
      "Settle": {"length": 0.5, "events": {"Stopped": 0.5}, "next": "Idle"},
      "Lit": {"Mark.active": true, "on": {"!IsLit": "Idle"}},
      "Shown": {"length": 2}}})"}});
    Show(R"([{"name": "Die", "children": [{"name": "Face", "children": [{"name": "Mark", "active": false}]}],
      "components": {"Animator": {"controller": "Die",
        "events": {"Stopped": {"target": "Face", "call": "SetActive", "argument": false}}}}}])");
  }

  Animator& Die() { return Get<Animator>("Die"); }
  std::string StateAfter(Seconds time) {
    RunFor(time);
    return Die().GetCurrentState()->name;
  }
};

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionUsesItUp) {
  // Idle has no use for Finish, so the trigger stays set until the first pass of Roll ends.
  Die().SetTrigger("Finish");
  EXPECT_EQ(StateAfter(1s), "Idle");
  Die().SetTrigger("Start");
  EXPECT_EQ(StateAfter(500ms), "Roll");
  EXPECT_NEAR(At("Die/Face").GetPosition().x, 30, 0.01f);
  // At 1.1 s after Start, Settle is about 0.1 s old. It does not animate Face.x, so x has fallen
  // back to 0, and its event at 0.5 s, which switches Face off, is still to come.
  EXPECT_EQ(StateAfter(600ms), "Settle");
  EXPECT_EQ(At("Die/Face").GetPosition().x, 0);
  EXPECT_TRUE(At("Die/Face").IsActive());
  EXPECT_EQ(StateAfter(500ms), "Idle");
  EXPECT_FALSE(At("Die/Face").IsActive());

  Die().SetTrigger("Start");
  // The first round used Finish up, so nothing leads out of Roll now and it loops on.
  EXPECT_EQ(StateAfter(3s), "Roll");
  Die().SetTrigger("Reset");
  Die().ResetTrigger("Reset");
  EXPECT_EQ(StateAfter(100ms), "Roll");
}

TEST_F(AnimatorTest, FlagsAndNumbersLast) {
  Die().SetBool("IsLit", true);
  EXPECT_EQ(StateAfter(1s), "Lit");
  EXPECT_TRUE(At("Die/Face/Mark").IsActive());
  Die().SetBool("IsLit", false);
  EXPECT_EQ(StateAfter(100ms), "Idle");
  EXPECT_FALSE(At("Die/Face/Mark").IsActive());

  // A number that was never set does not match Show=0, or Idle could not have lasted until here.
  // The condition goes on holding afterwards, and the state time of 1 s shows that Shown is not
  // entered anew each frame.
  Die().SetInteger("Show", 0);
  EXPECT_EQ(StateAfter(1s), "Shown");
  EXPECT_NEAR(Die().GetStateTime(), 1, 0.001f);
}

TEST_F(AnimatorTest, APooledNodeComesBackInItsFirstState) {
  Die().Play("Lit");
  // Start is still waiting when the node goes inactive; had it survived, Idle would lead to Roll.
  Die().SetTrigger("Start");
  At("Die").SetActive(false);
  At("Die").SetActive(true);
  EXPECT_EQ(StateAfter(100ms), "Idle");
  EXPECT_FALSE(At("Die/Face/Mark").IsActive());
}

class SkeletonTest : public Stage {
 protected:
  void SetUp() override {
    const std::string figure = R"({"animation": "rise", "skeleton": {
      "bones": [{"name": "Body", "pivot": [0.5, 0], "size": 100,
                 "children": [{"name": "Hand", "sprite": "Kit/Coin", "size": 40, "position": [100, 0]}]}],
      "clips": {"rise": {"length": 1, "Body.y Linear": [0, 60]},
                "wave": {"length": 0.5, "loop": true, "Hand.scale": [1, 2, 1], "Hand.color": "#ff0000"}}}})";
    Show(R"([{"name": "World", "components": {"SkeletonAnimation": )" + figure + R"(}},
      {"name": "Canvas", "components": {"Canvas": {}}, "children": [
        {"name": "Ui", "components": {"SkeletonGraphic": )" +
         figure + "}}]}]");
  }
};

TEST_F(SkeletonTest, LooksTheSameInTheWorldAndUnderACanvas) {
  RunFor(2s);
  for (const std::string figure : {"World", "Canvas/Ui"}) {
    // By now rise has ended and holds Body at y 60, and Hand hangs 100 to its side, hence (100,
    // 60).
    const Rect hand = RectOf(figure + "/Bones/Body/Hand");
    EXPECT_LT((hand.Center() - OnScreen({100, 60})).Length(), 0.01f) << figure;
    EXPECT_NEAR(hand.Size().x, 40, 0.01f) << figure;
  }
}

TEST_F(SkeletonTest, TracksPlaySideBySideAndReportTheirEnds) {
  auto& skeleton = Get<Skeleton>("World");
  int rises = 0, all = 0;
  skeleton.GetCurrent(0)->OnComplete.Subscribe([&] { ++rises; });
  skeleton.OnComplete.Subscribe([&] { ++all; });
  const auto wave = skeleton.SetAnimation(1, "wave", true);
  // One pass of wave takes 0.5 s, so 2.25 s contain four ends of it, which make five with the
  // single end of rise. The 0.25 s left over is the middle of the next pass, where the scale is 2.
  RunFor(2250ms);
  EXPECT_EQ(rises, 1);
  EXPECT_EQ(all, 5);
  EXPECT_EQ(At("World/Bones/Body").GetPosition().y, 60);
  EXPECT_NEAR(At("World/Bones/Body/Hand").GetScale().x, 2, 0.001f);
  EXPECT_EQ(Get<Drawable>("World/Bones/Body/Hand").GetColor(), (Color{1, 0, 0}));

  wave->SetTimeScale(0);
  wave->SetTrackTime(0);
  RunFor(750ms);
  EXPECT_EQ(At("World/Bones/Body/Hand").GetScale().x, 1);
  EXPECT_THROW(skeleton.Play("dance"), std::invalid_argument);
}

TEST_F(SkeletonTest, ACopyHasOneSetOfBonesAndAnAnimatorCanDriveThem) {
  const Handle<Node> copy = Clone(At("World"));
  const auto animator = copy->AddComponent<Animator>();
  animator->SetController(copy->GetComponent<Skeleton>()->GetSkeletonData()->GetController());
  animator->Play("wave");
  RunFor(250ms);
  // The bones are built by the component, so a clone that also copied them would end up with two
  // sets.
  EXPECT_EQ(copy->GetChildren().size(), 1);
  EXPECT_NEAR(copy->Find("Bones/Body/Hand")->GetScale().x, 2, 0.001f);
}

}  // namespace
}  // namespace platform::anim
