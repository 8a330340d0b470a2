/*
 * Plays finger and wheel input against buttons, toggles, scroll views and swipe areas, and checks
 * who reacts. Points are in pixels from the centre of the screen. Clicks from every button passed
 * to CountClicks go into one shared counter, so a test reads the total after a series of gestures,
 * including those that must add nothing. Drag leaves the finger down, which is why a test that
 * needs the end of the gesture releases it explicitly.
 */
#include "platform/ui/scroll_view.h"
#include "platform/ui/swipe.h"
#include "tests/support/stage.h"

namespace platform {
namespace {

class PointerTest : public Stage {
 protected:
  void CountClicks(std::string_view path) {
    Get<ui::Button>(path).onClick.Subscribe([this] { ++clicks; });
  }

  /// Five buttons of 200 pixels in a view of 400.
  ui::ScrollView& ShowList() {
    std::string tiles;
    for (char name : std::string("ABCDE")) {
      tiles += std::string(R"(,{"size": [200, 100], "components": {"Button": {}}, "name": ")") + name + "\"}";
    }
    // The tiles make a row of 1000 pixels in a view of 400, so the content can travel 600: its x
    // runs from 0 to -600 while the normalized position runs from 0 to 1. Each tile text begins
    // with a comma, and substr(1) drops the first to keep the JSON valid.
    ShowUi(R"([{"name": "List", "size": [400, 100], "components": {"ScrollView": {"content": "Row"}}, "children": [
      {"name": "Row", "anchor": "left", "pivot": [0, 0.5], "components": {"Row": {}, "ContentFitter": {}},
       "children": [)" +
           tiles.substr(1) + "]}]}]");
    for (const auto& tile : At("List/Row").GetChildren()) CountClicks("List/Row/" + tile->GetName());
    return Get<ui::ScrollView>("List");
  }

  int clicks = 0;
};

TEST_F(PointerTest, OnlyWhatBlocksTapsCoversAButton) {
  ShowUi(R"([{"name": "Ok", "size": [200, 80], "components": {"Button": {}}, "children": [
               {"name": "Icon", "size": [40, 40], "components": {"Image": {}}}]},
             {"name": "Glow", "size": [400, 400], "components": {"Image": {"additive": true}}},
             {"name": "Dim", "anchor": "stretch", "components": {"Image": {"color": "#00000000"}, "Group": {}}}])");
  CountClicks("Ok");
  // Dim is the last sibling and covers the button although its colour is fully transparent:
  // blocking depends on the group's setting, not on what can be seen.
  Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(ScreenInspector(*tree).IsTappable(At("Ok")));
  EXPECT_EQ(ScreenInspector(*tree).FindCover(At("Ok")).Get(), &At("Dim"));

  Get<ui::Group>("Dim").SetBlocksTaps(false);
  // This tap lands on the icon, whose click goes to the button above it in the tree. The additive
  // Glow lets it pass. The button reaches 100 pixels to either side, so (90, 30) counts and (110,
  // 0) does not.
  Tap({0, 0});
  Tap({90, 30});
  Tap({110, 0});
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(ScreenInspector(*tree).IsTappable(At("Ok")));
  EXPECT_TRUE(ScreenInspector(*tree).FindTapPoint(At("Ok/Icon")));
}

TEST_F(PointerTest, AClickNeedsAnInteractableButtonAndAFingerThatLiftsOnIt) {
  ShowUi(R"([{"name": "Panel", "components": {"Group": {}}, "children": [
               {"name": "Ok", "size": [200, 40], "rotation": 45, "components": {"Button": {}}}]}])");
  CountClicks("Panel/Ok");
  auto& button = Get<ui::Button>("Panel/Ok");
  // Turned by 45 degrees, the button reaches about 85 pixels along both axes of its box, but this
  // point is 85 from its long axis, where the half height is 20.
  Tap({60, -60});  // within its box, beside the turned rectangle
  Drag({0, 0}, {300, 0});
  EXPECT_EQ(button.GetState(), ui::ButtonState::Normal);
  input.Release(OnScreen({300, 0}));
  Get<ui::Group>("Panel").SetInteractable(false);
  Tap({0, 0});
  Get<ui::Group>("Panel").SetInteractable(true);
  // The button is switched off while the finger is down, so the release must check again and not
  // rely on the state at the press.
  input.Press(OnScreen({0, 0}));
  button.SetInteractable(false);
  input.Release(OnScreen({0, 0}));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button.GetState(), ui::ButtonState::Disabled);

  button.SetInteractable(true);
  // The point is 68 * 1.414, about 96 pixels, along the button's half length of 100.
  Drag({68, 68}, {68, 68});  // at the very edge, which the pressed picture has left
  EXPECT_EQ(button.GetState(), ui::ButtonState::Pressed);
  input.Release(OnScreen({68, 68}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AButtonThatGoesAwayClicksNoMore) {
  ShowUi(R"([{"name": "A", "size": [80, 80], "components": {"Button": {}}},
             {"name": "B", "size": [80, 80], "position": [200, 0], "components": {"Button": {}}}])");
  CountClicks("A");
  CountClicks("B");
  // A is destroyed from within its own click, so the button must survive its handlers being run;
  // the second tap then finds nothing to hit.
  Get<ui::Button>("A").onClick.Subscribe([this] { At("A").Destroy(); });
  Tap({0, 0});
  Tap({0, 0});
  input.Press(OnScreen({200, 0}));
  At("B").Destroy();
  RunFrames(1);
  input.Release(OnScreen({200, 0}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AToggleReportsTapsButNotWhatCodeSetsSilently) {
  ShowUi(R"([{"name": "Music", "size": [80, 40], "components": {"Toggle": {"onState": "On", "offState": "Off"}},
              "children": [{"name": "On"}, {"name": "Off"}]}])");
  std::vector<bool> reported;
  Get<ui::Toggle>("Music").onValueChanged.Subscribe([&](bool value) { reported.push_back(value); });
  EXPECT_FALSE(At("Music/On").IsActive());
  Get<ui::Toggle>("Music").SetOnWithoutNotify(true);
  EXPECT_FALSE(At("Music/Off").IsActive());
  Tap({0, 0});
  // The silent change to on left no report, so the tap turns the toggle off and false is the one
  // value reported.
  EXPECT_EQ(reported, std::vector{false});
  EXPECT_TRUE(At("Music/Off").IsActive());
}

TEST_F(PointerTest, InAListAWobbleTapsAndADragScrolls) {
  auto& list = ShowList();
  // A move of 6 pixels sideways and 3 up is still a tap, on tile B, and must not shift the list.
  Drag({100, 0}, {94, 3});
  input.Release(OnScreen({94, 3}));
  Tap({300, 0});  // the third tile is there, but clipped
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(list.GetNormalizedPosition(), 0);
  EXPECT_FALSE(ScreenInspector(*tree).IsVisible(At("List/Row/D")));

  Drag({150, 0}, {0, 0});
  // Holding still before the release takes the speed out of the drag, so the list stays at 150 /
  // 600, or 0.25, instead of gliding on.
  RunFrames(30);
  input.Release(OnScreen({0, 0}));
  RunFrames(30);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(list.GetNormalizedPosition(), 0.25f, 0.001f);
  EXPECT_EQ(Get<ui::Button>("List/Row/B").GetState(), ui::ButtonState::Normal);
}

TEST_F(PointerTest, AFlungListGlidesUntilItIsTouchedAndSpringsBackFromItsEnd) {
  auto& list = ShowList();
  float reported = -1;
  list.onScrolled.Subscribe([&](float position) { reported = position; });
  Drag({150, 0}, {0, 0});
  input.Release(OnScreen({0, 0}));
  RunFrames(5);
  // Stops the glide. The touch lands on a tile, but the click count must stay at 0, since it was
  // spent on stopping the list.
  Tap({0, 0});
  const float stopped = list.GetNormalizedPosition();
  RunFrames(30);
  EXPECT_GT(stopped, 0.3f);
  EXPECT_EQ(list.GetNormalizedPosition(), stopped);
  EXPECT_EQ(clicks, 0);

  // From beyond 0.3, which is x below -180, another 690 pixels to the left ask for far more than
  // the limit of -600, so the list has to spring back.
  Drag({190, 0}, {-500, 0});
  input.Release(OnScreen({-500, 0}));
  RunFrames(90);
  EXPECT_NEAR(reported, 1, 0.001f);
  EXPECT_NEAR(At("List/Row").GetPosition().x, -600, 0.1f);

  input.Scroll(OnScreen({0, 0}), -300);
  RunFrames(60);
  EXPECT_NEAR(At("List/Row").GetPosition().x, -300, 0.1f);
  // Takes effect and is reported at once, without a frame in between.
  list.SetNormalizedPosition(0);
  EXPECT_NEAR(At("List/Row").GetPosition().x, 0, 0.1f);
  EXPECT_EQ(reported, 0);
}

TEST_F(PointerTest, ASwipeFiresOncePerStrokeAndNotThroughAPopup) {
  ShowUi(R"([{"name": "Below", "size": [80, 80], "position": [300, 0], "components": {"Button": {}}},
             {"name": "Area", "anchor": "stretch", "components": {"Swipe": {}}},
             {"name": "Popup", "anchor": "stretch", "active": false, "components": {"Image": {}}}])");
  int swipes = 0;
  Get<ui::Swipe>("Area").onSwipe.Subscribe([&] { ++swipes; });
  CountClicks("Below");
  Tap({300, 0});
  Drag({0, 0}, {0, -300});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(swipes, 1);

  // None of the next strokes may count: 30 pixels is too short, the second runs mostly sideways,
  // the third starts over the button and goes the other way, and the last repeats the stroke that
  // fired, now beneath the popup.
  Drag({0, 0}, {0, 30});
  Drag({0, 0}, {300, 100});
  Drag({300, 0}, {300, 200});
  At("Popup").SetActive(true);
  Drag({0, 0}, {0, -300});
  EXPECT_EQ(swipes, 1);
}

}  // namespace
}  // namespace platform
