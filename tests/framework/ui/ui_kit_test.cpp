/*
 * Builds small interfaces from JSON and runs them frame by frame to check the UI components from
 * outside: their texts, active flags, positions and raised events. The shared fixture registers
 * the components and binds a virtual clock and a seeded random source, so that runs repeat
 * exactly. Events are written as strings into one list, whose order the tests compare. Loop time
 * and the clock are separate: running frames moves animations and countdown ticks, while the clock
 * moves when a test advances it.
 */
#include <gmock/gmock.h>

#include "framework/time/timer.h"
#include "framework/ui/animator_driven_skeleton_graphic.h"
#include "framework/ui/buttons.h"
#include "framework/ui/coin_collect_animation_view.h"
#include "framework/ui/hint_view.h"
#include "framework/ui/notification_indicator.h"
#include "framework/ui/pagination_view.h"
#include "framework/ui/registration.h"
#include "framework/ui/scroll_view_with_arrows.h"
#include "framework/ui/wheel_rotator.h"
#include "framework/utilities/animator_util.h"
#include "tests/support/stage.h"

namespace framework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UiKitTest : public Stage {
 protected:
  UiKitTest() {
    RegisterUiKitComponents(*registry);
    container->BindInstance<IClock>(clock);
    container->BindInstance<IRandom>(Make<SeededRandom>(1));
  }

  auto Note(std::string call) {
    // The handler keeps its own copy of the text but points back to the fixture, so it must not
    // outlive the test.
    return [this, call] { calls.push_back(call); };
  }
  std::string TextOf(std::string_view path) { return Get<ui::Text>(path).GetText(); }

  Ref<VirtualClock> clock = Make<VirtualClock>();
  std::vector<std::string> calls;
};

class TimerTest : public UiKitTest {
 protected:
  void SetUp() override {
    ShowUi(R"([{"name": "Timer", "components": {"Text": {"font": "Kit/Display", "text": "-"}, "Timer": {}}}])");
    Get<Timer>("Timer").OnCountingEnd.Subscribe(Note("end"));
  }

  std::string Start(int seconds, std::optional<std::string> format = {}) {
    // The end is an absolute time in whole seconds on the virtual clock; the text is read back
    // right after the call, before a frame has run.
    Get<Timer>("Timer").StartCounting(clock->UnixSeconds() + seconds, format);
    return TextOf("Timer");
  }
};

TEST_F(TimerTest, ChoosesItsFormByTheTimeLeft) {
  // With no time left the end is raised at once and the text stays as it was.
  EXPECT_EQ(Start(0), "-");
  EXPECT_THAT(calls, ElementsAre("end"));
  // The day form begins at 48 hours, 172,800 s; one second less is written as 47:59:59. Below 3600
  // s the hours are left out.
  EXPECT_EQ(Start(172'800), "2 DAYS");
  EXPECT_EQ(Start(172'799), "47:59:59");
  EXPECT_EQ(Start(3600), "01:00:00");
  EXPECT_EQ(Start(3599, "in {0}"), "in 59:59");
  // No format is given here, so the one from the call before stays in force. An empty format, in
  // contrast, replaces it and leaves no text.
  EXPECT_EQ(Start(59), "in 00:59");
  EXPECT_EQ(Start(59, ""), "");
}

TEST_F(TimerTest, OnlyTheLatestCountdownEndsAndItsLastTextStays) {
  Start(1);
  Start(3);
  // The first countdown would have ended after 1 s, so silence up to 2.9 s shows that the second
  // start replaced it.
  RunFor(2900ms);
  EXPECT_THAT(calls, IsEmpty());
  RunFor(200ms);
  EXPECT_THAT(calls, ElementsAre("end"));
  EXPECT_EQ(TextOf("Timer"), "00:01");
}

TEST_F(TimerTest, StopsWhenHiddenAndCatchesUpWithTheClockOnFocus) {
  Start(600);
  At("Timer").SetActive(false);
  At("Timer").SetActive(true);
  RunFor(3s);
  // Hiding stopped the countdown, and showing the node again does not resume it.
  EXPECT_EQ(TextOf("Timer"), "10:00");
  clock->Advance(4min);
  tree->OnFocusGained();
  RunFor(1100ms);
  // Gaining focus reads the clock again: 600 s less 4 min is 360 s, and one tick later 359 s, or
  // 05:59. The 3 s that ran before do not count, as they moved the loop and not the clock.
  EXPECT_EQ(TextOf("Timer"), "05:59");
}

class HoldingButtonTest : public UiKitTest {
 protected:
  void SetUp() override {
    ShowUi(R"([{"name": "Spin", "size": 100, "components": {"HoldingButton": {}}}])");
    Get<HoldingButton>("Spin").onClicked.Subscribe(Note("clicked"));
    Get<HoldingButton>("Spin").onHeld.Subscribe(Note("held"));
  }

  void PressFor(Seconds time) {
    input.Press(OnScreen({}));
    RunFor(time);
  }
  void Release() {
    input.Release(OnScreen({}));
    // The extra time lets a late event show itself before the calls are compared.
    RunFor(2s);
  }
};

TEST_F(HoldingButtonTest, APressIsEitherAClickOrAHold) {
  PressFor(300ms);
  EXPECT_THAT(calls, IsEmpty());
  Release();
  PressFor(1200ms);
  // The click came with the release of the short press, while the hold is raised with the pointer
  // still down. The release that follows must not add a click.
  EXPECT_THAT(calls, ElementsAre("clicked", "held"));
  Release();
  EXPECT_THAT(calls, ElementsAre("clicked", "held"));
}

TEST_F(HoldingButtonTest, APressThatIsInterruptedRaisesNothing) {
  auto& button = Get<HoldingButton>("Spin");
  PressFor(300ms);
  button.SetInteractable(false);
  RunFrames(1);
  // Becoming interactable again must not revive the press: neither the 2 s that follow nor the
  // release may raise an event.
  button.SetInteractable(true);
  RunFor(2s);
  Release();

  PressFor(300ms);
  At("Spin").SetActive(false);
  Release();
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(UiKitTest, ASingleClickButtonRestsAndDimsAllItsGraphics) {
  // The button's target is the MultiGraphics on its own node, which passes the tint on to both
  // images. B, the second in its list, is the one checked.
  ShowUi(
      R"([{"name": "Buy", "size": 100, "children": [{"name": "A", "components": {"Image": {}}}, {"name": "B", "components": {"Image": {}}}],
    "components": {"MultiGraphics": {"graphics": ["A", "B"]}, "SingleClickButton": {"targetGraphic": "."}}}])");
  Get<ui::Button>("Buy").onClick.Subscribe(Note("click"));
  Tap({});
  RunFor(200ms);
  Tap({});
  // The tap 200 ms after the first falls into the rest period and is dropped; another 400 ms later
  // the button accepts taps again and the tint is gone.
  EXPECT_EQ(calls.size(), 1);
  EXPECT_LT(Get<ui::Image>("Buy/B").GetCrossFade().r, 0.6f);
  RunFor(400ms);
  EXPECT_EQ(Get<ui::Image>("Buy/B").GetCrossFade(), Color());
  Tap({});
  EXPECT_EQ(calls.size(), 2);
}

TEST_F(UiKitTest, AHintRunsItsCycleAndAGroupShowsOneAtATime) {
  const std::string hint = R"("components": {"Text": {"font": "Kit/Display"}, "HintView": {"hintText": "."}}})";
  ShowUi(R"([{"name": "Group", "components": {"HintViewGroup": {"linkedHints": ["../A", "../B"]}}},
    {"name": "A", )" +
         hint + R"(, {"name": "B", )" + hint + "]");
  EXPECT_FALSE(At("A").IsActive());
  Get<HintView>("A").ShowHint("first");
  RunFor(1s);
  Get<HintView>("B").ShowHint("other");
  // Showing B hides A at once through the group, without waiting for the rest of A's cycle.
  EXPECT_FALSE(At("A").IsActive());

  Get<HintView>("A").ShowHint("again");
  RunFor(1900ms);
  // A hint that is still running keeps its text. The call does not restart the cycle either:
  // counted from "again", the hint is still there at 2.45 s and gone at 2.55 s.
  Get<HintView>("A").ShowHint("ignored");
  EXPECT_EQ(TextOf("A"), "again");
  EXPECT_EQ(At("A").GetScale(), (Vec2{1, 1}));
  RunFor(550ms);
  EXPECT_TRUE(At("A").IsActive());
  RunFor(100ms);
  EXPECT_FALSE(At("A").IsActive());
}

TEST_F(UiKitTest, ABadgeShowsOnlyAboveZero) {
  ShowUi(
      R"([{"name": "Badge", "components": {"Text": {"font": "Kit/Display"}, "NotificationIndicator": {"countText": "."}}}])");
  for (const int count : {0, 3, -1}) {
    Get<NotificationIndicator>("Badge").SetNotificationCount(count);
    EXPECT_EQ(At("Badge").IsActive(), count == 3);
    // The text is written even when the badge is hidden, so -1 leaves "-1" on an inactive node.
    EXPECT_EQ(TextOf("Badge"), std::to_string(count));
  }
}

TEST_F(UiKitTest, PagingStopsOrWrapsAtTheEnds) {
  AddBundle("point", {{"Point.template", R"({"children": [{"name": "On"}, {"name": "Off"}],
    "components": {"PaginationPointView": {"selectedState": "On", "unSelectedState": "Off"}}})"}});
  ShowUi(R"([{"name": "Pages", "children": [{"name": "Sheets"}, {"name": "Points"}], "components":
    {"PaginationView": {"pagesContainer": "Sheets", "pointsContainer": "Points", "pointTemplate": "Point"}}}])");
  auto& view = Get<PaginationView>("Pages");
  view.SetPages({});
  // With no pages there is no index to wrap to, so both calls have to leave the view as it is.
  view.ShowNextPage(true);
  view.ShowPrevPage(true);

  // Draws the state as text: # for the active page and _ for the others, then * for the lit point
  // and a dot for the rest. The first of three pages reads #__*..
  const auto shown = [&] {
    std::string marks;
    for (const auto& page : At("Pages/Sheets").GetChildren()) marks += page->IsActive() ? "#" : "_";
    for (const auto& point : At("Pages/Points").GetChildren()) marks += point->Find("On")->IsActive() ? "*" : ".";
    return marks;
  };
  view.SetPages({tree->CreateNode("A"), tree->CreateNode("B"), tree->CreateNode("C")});
  view.ShowPrevPage(false);
  EXPECT_EQ(shown(), "#__*..");
  // Without wrapping, the third turn finds the last page already shown and stays there.
  for (int turn = 0; turn < 3; ++turn) view.ShowNextPage(false);
  EXPECT_EQ(shown(), "__#..*");
  view.ShowNextPage(true);
  EXPECT_EQ(shown(), "#__*..");
  view.ShowPrevPage(true);
  EXPECT_EQ(shown(), "__#..*");
}

class ArrowsTest : public UiKitTest {
 protected:
  void Init(int items, int startIndex) {
    // The list is 400 wide and the items 100 each, so four fit in view, which matches
    // availableOnScreen.
    ShowUi(R"([{"name": "List", "size": [400, 100], "components": {"ScrollView": {"content": "Items"},
        "ScrollViewWithArrows": {"leftArrow": "../Left", "rightArrow": "../Right", "transformsToCount": ["Items"], "availableOnScreen": 4}},
      "children": [{"name": "Items", "anchor": "left", "pivot": "left", "components": {"Row": {}, "ContentFitter": {}}}]},
      {"name": "Left", "size": 50, "position": [-300, 0], "components": {"Button": {}}},
      {"name": "Right", "size": 50, "position": [300, 0], "components": {"Button": {}}}])");
    for (int item = 0; item < items; ++item) At("List/Items").CreateChild("Item")->SetSize({100, 100});
    Get<ScrollViewWithArrows>("List").Init(startIndex);
    RunFrames(2);
  }

  /// The arrows that show, around the index of the first item in view.
  std::string Shown() {
    RunFor(1s);
    // The content moves left as the list scrolls, so its negated x divided by the item width gives
    // the first visible index: -600 stands for item 6.
    const std::string first = std::to_string(std::lround(-At("List/Items").GetPosition().x / 100));
    return (At("Left").IsActive() ? "<" : "") + first + (At("Right").IsActive() ? ">" : "");
  }
};

TEST_F(ArrowsTest, StepByOneItemAndHideAtTheEnds) {
  Init(10, 3);
  // Starting at item 3 leaves one item visible before it, so the first in view is 2.
  EXPECT_EQ(Shown(), "<2>");
  for (int tap = 0; tap < 4; ++tap) Tap({300, 0});
  // Four steps from 2 reach 6, the last possible start, since 10 items less 4 in view is 6; the
  // right arrow then goes away.
  EXPECT_EQ(Shown(), "<6");
  Tap({-300, 0});
  EXPECT_EQ(Shown(), "<5>");
  for (int tap = 0; tap < 5; ++tap) Tap({-300, 0});
  EXPECT_EQ(Shown(), "0>");
}

TEST_F(ArrowsTest, AreHiddenWhenTheItemsFit) {
  Init(3, 2);
  // Three items need no scrolling, so the start index of 2 is not followed and the list stays at
  // 0.
  EXPECT_EQ(Shown(), "0");
}

TEST_F(UiKitTest, TheFitterStopsAtItsMaximum) {
  ShowUi(R"([{"name": "Box", "size": 10, "children": [{"name": "Content", "size": [200, 50]}],
    "components": {"Row": {}, "CustomContentSizeFitter": {"horizontalFit": "PreferredSize", "maxWidth": 300}}}])");
  // The height keeps its 10 because a fit is set for the horizontal axis alone. Content of 450 is
  // then cut to the maximum of 300.
  EXPECT_EQ(At("Box").GetSize(), (Vec2{200, 10}));
  At("Box/Content").SetSize({450, 50});
  RunFrames(1);
  EXPECT_EQ(At("Box").GetSize(), (Vec2{300, 10}));
}

class CoinsTest : public UiKitTest {
 protected:
  void SetUp() override {
    ShowUi(R"([{"name": "Panel", "position": [400, 300]},
      {"name": "Coins", "children": [{"name": "A", "active": false}, {"name": "B", "active": false}],
       "components": {"CoinCollectAnimationView": {"coinIcons": ["A", "B"], "coinsPanel": "../Panel"}}}])");
  }

  void Collect(int count) {
    // Each call of Collect keeps its own start time, and arrivals are noted in tenths of a second
    // from it: "1 at 15" is coin 1 after 1.5 s.
    const auto note = [this, start = loop.Time()](int index) {
      calls.push_back(std::to_string(index) + " at " + std::to_string(std::lround((loop.Time() - start) * 10)));
    };
    Get<CoinCollectAnimationView>("Coins").CollectCoins(count, Handler<int>(note));
  }
};

TEST_F(CoinsTest, ArriveInOrderEvenBeyondTheLastIcon) {
  // Collecting nothing raises no arrival, so the list below holds just the three coins of the next
  // call. Two icons serve those three, and index 2 is still reported.
  Collect(0);
  Collect(3);
  RunFor(2s);
  EXPECT_THAT(calls, ElementsAre("0 at 14", "1 at 15", "2 at 16"));
  EXPECT_LT((At("Coins/B").GetWorldPosition() - At("Panel").GetWorldPosition()).Length(), 0.001f);
  EXPECT_FALSE(At("Coins/B").IsActive());
  EXPECT_EQ(At("Panel").GetScale(), (Vec2{1, 1}));
}

TEST_F(CoinsTest, ASecondCallLandsTheFirstAndDestructionEndsAll) {
  Collect(1);
  RunFor(500ms);
  Collect(2);
  RunFor(1450ms);
  At("Coins").Destroy();
  RunFor(1s);
  // The second call lands the first coin early, at 0.5 s. Its own first coin arrives after 1.4 s,
  // and the view is destroyed at 1.45 s, just before the next one would land at 1.5 s.
  EXPECT_THAT(calls, ElementsAre("0 at 5", "0 at 14"));
}

TEST_F(UiKitTest, TheWheelOnlyTurnsForwardAndRestsOnItsSector) {
  ShowUi(R"([{"name": "Wheel", "components": {"SpinTheWheelRotatorComponent": {"sectorsRoot": "."}}}])");
  auto& rotator = Get<SpinTheWheelRotatorComponent>("Wheel");
  rotator.Init(8);
  // The order includes a step to a smaller sector, from 3 to 0, where a wheel that took the
  // shortest way would turn back.
  for (const int sector : {3, 0, 7}) {
    Finish(rotator.StartRotating());
    RunFor(1200ms);
    float turned = 0;
    for (const Task<> stop = rotator.StopRotating(sector); !stop.IsDone();) {
      const float before = At("Wheel").GetRotation();
      RunFrame();
      // The resting angle stays within one turn, for example 315 for sector 7, so the distance has
      // to be summed frame by frame, with each difference normalized where the angle wraps. The
      // limit of 45 per frame rules out a jump.
      const float step = NormalizeDegrees(At("Wheel").GetRotation() - before);
      ASSERT_LT(step, 45);
      turned += step;
    }
    RunFor(1s);
    EXPECT_GT(turned, 360);
    EXPECT_EQ(At("Wheel").GetRotation(), 45 * sector);
  }

  const Task<> abandoned = rotator.StartRotating();
  rotator.StartRotating().Detach();
  // A second start takes over the wheel and cancels the task of the first, so a caller waiting on
  // that one is released.
  EXPECT_TRUE(abandoned.IsCancelled());
  Finish(rotator.StopRotating(1));
  RunFor(1s);
  EXPECT_EQ(At("Wheel").GetRotation(), 45);
}

TEST_F(UiKitTest, ADrivenSkeletonShowsItsAnimatorsStateBetweenItsEvents) {
  ShowUi(R"([{"name": "Gift", "components": {"Animator": {}, "AnimatorDrivenSkeletonGraphic": {"skeleton":
    {"bones": [{"name": "Lid"}], "clips": {"shut": {"on": {"Open": "open"}}, "open": {"Lid.y": 30}}}}}}])");
  auto& graphic = Get<AnimatorDrivenSkeletonGraphic>("Gift");
  std::vector<float> heights;
  for (auto* event : {&graphic.BeforeApply, &graphic.UpdateLocal}) {
    event->Subscribe([&] { heights.push_back(At("Gift/Bones/Lid").GetPosition().y); });
  }
  Get<anim::Animator>("Gift").SetTrigger("Open");
  RunFrames(1);
  // Both events fall into the same frame: BeforeApply still sees the old pose at 0, and
  // UpdateLocal sees the pose of the new state at 30.
  EXPECT_THAT(heights, ElementsAre(0, 30));
}

TEST_F(UiKitTest, ATemplateSetsAnAnimatorsParametersThroughItsUtil) {
  registry->Add<AnimatorUtil>();
  // The key AniamtorIntFieldName must stay spelled this way, as templates name the field by it.
  // Lit can be reached only from Armed, so a height of 30 shows that both the integer 2 and the
  // trigger arrived.
  Show(R"([{"name": "Lamp", "components": {
      "Animator": {"controller": {"clips":
        {"Off": {"on": {"Mode=2": "Armed"}}, "Armed": {"on": {"Flash": "Lit"}}, "Lit": {"y": 30}}}},
      "AnimatorUtil": {"animator": ".", "AniamtorIntFieldName": "Mode"}}},
    {"name": "Switch", "components": {"LifecycleEventsComponent": {
      "onAwake": {"target": "../Lamp", "call": "SetInteger", "argument": 2}}}}])");
  Get<AnimatorUtil>("Lamp").SetTrigger("Flash");
  RunFrames(3);
  EXPECT_EQ(At("Lamp").GetPosition().y, 30);
}

TEST_F(UiKitTest, TheResetHelperRestartsItsSourcesUntilItIsDestroyed) {
  Show(R"([{"name": "Speaker", "components":
    {"AudioSourceResetHelper": {}, "AudioSource": {"clip": "Kit/Click", "playOnEnable": true}}}])");
  tree->OnSceneLoaded("Next");
  // One play comes from enabling the source and the other from the restart on scene load.
  EXPECT_EQ(audio->TakePlayed().size(), 2);
  At("Speaker").Destroy();
  RunFrames(1);
  EXPECT_FALSE(tree->OnSceneLoaded.HasSubscribers());
}

TEST_F(UiKitTest, ATemplateHearsOfItsOwnCreationAndDestruction) {
  // The flag starts inactive, so the call has to reach a node that is not active. The key
  // onDestory is matched as written here.
  Show(R"([{"name": "Flag", "active": false}, {"name": "Owner", "components": {"LifecycleEventsComponent": {
    "onAwake": {"target": "../Flag", "call": "SetActive", "argument": true},
    "onDestory": {"target": "../Flag", "call": "SetActive", "argument": false}}}}])");
  EXPECT_TRUE(At("Flag").IsActive());
  At("Owner").Destroy();
  RunFrames(1);
  EXPECT_FALSE(At("Flag").IsActive());
}

}  // namespace
}  // namespace framework
