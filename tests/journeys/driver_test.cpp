/*
 * Tests the test driver itself: selectors, taps, scripted network faults, the clock, clean
 * shutdown and the text console. The DriverTest cases put their own nodes on a canvas above the
 * game or send their own requests, so they depend little on what the game shows. The console cases
 * build a separate driver per run and judge it by its written answers.
 */
#include <gtest/gtest-spi.h>

#include <sstream>

#include "core/providers/debug_provider.h"
#include "platform/ui/ui.h"
#include "tests/journeys/journey.h"
#include "tests/support/temporary_folder.h"
#include "tools/drive/console.h"

namespace journeys {
namespace {

using testing::HasSubstr;

/// The driver's own abilities, on nodes and requests of the test's making.
class DriverTest : public Journey {
 protected:
  /// In front of whatever the game shows.
  Handle<Node> AddCanvas() {
    // The canvas outlives scene changes, since the game may still be moving through its start-up
    // scenes, and its high order puts it above the game's own.
    const Handle<Node> canvas = Game().tree->CreateNode("Test");
    canvas->KeepAcrossScenes();
    canvas->AddComponent<ui::Canvas>(ui::CanvasMode::Screen, 10'000);
    return canvas;
  }

  static Handle<Node> AddBox(const Handle<Node>& parent, std::string name, Vec2 position) {
    const Handle<Node> box = parent->CreateChild(std::move(name));
    box->SetPosition(position);
    // Boxes are 100 wide, so those placed 200 apart do not overlap, and the image gives a tap
    // something to hit.
    box->SetSize({100, 100});
    box->AddComponent<ui::Image>();
    return box;
  }

  // Goes through the game's network under the backend's address, so the scripted faults apply to
  // it.
  HttpResponse Get(const std::string& path) {
    return Await(network->Send(HttpRequest::Get(settings->backendUrl + path)));
  }
};

TEST_F(DriverTest, SelectsVisibleNodesByPathClassAndNumber) {
  const Handle<Node> canvas = AddCanvas();
  const Handle<Node> first = AddBox(canvas, "Crate(Clone)", {-200, 0});
  // The inactive crate is not counted, which makes the third one Crate#2.
  AddBox(canvas, "Crate(Clone)", {0, 0})->SetActive(false);
  const Handle<Node> last = AddBox(canvas, "Crate(Clone)", {200, 0});
  const Handle<Node> label = AddBox(AddBox(last, "Lid", {}), "Sticker", {});
  last->AddComponent<ui::Button>();

  EXPECT_EQ(FindAll("Crate"), (std::vector{first, last}));
  EXPECT_EQ(Find("Test/Crate(Clone)#2"), last);
  EXPECT_EQ(Find("Test/@Button/Lid/Sticker"), label);
  // The Lid between them may be left out of the path.
  EXPECT_EQ(Find("Crate#2/Sticker"), label);
  // In turn: part of a name, a number beyond the two visible crates, a crate without a sticker,
  // and a path that does not say which crate.
  for (const char* selector : {"rate", "Crate#3", "Crate#1/Sticker", "Crate/Sticker"})
    EXPECT_FALSE(IsVisible(selector)) << selector;
  // Numbers start at 1, and a zero is an error, not merely a selector without a match.
  EXPECT_THROW(Find("Crate#0"), DriveError);
}

TEST_F(DriverTest, ATapGoesThroughHitTesting) {
  const Handle<Node> canvas = AddCanvas();
  int clicks = 0;
  AddBox(canvas, "Knob", {})->AddComponent<ui::Button>()->onClick.Subscribe([&] { ++clicks; });
  Tap("Knob");
  // Added later at the same spot, so it lies over the knob and takes the hit.
  AddBox(canvas, "Shield", {});
  EXPECT_THAT([&] { TapNow("Knob"); }, testing::ThrowsMessage<DriveError>(HasSubstr("covered by Test/Shield")));
  EXPECT_EQ(clicks, 1);
}

TEST_F(DriverTest, FaultsStrikeTheirPathInOrderAndRunOut) {
  Game();
  // Without a status the request fails as a network error; with one, as below, it gets an HTTP
  // answer.
  Backend(R"({"fail": {"path": "probe", "times": 2}})");
  Backend(R"({"fail": {"path": "probe", "status": 503}})");
  // The body is put in first, then a.0.b becomes 5 and c is dropped, which leaves {"a":[{"b":5}]}.
  Backend(R"({"rewrite": {"path": "probe", "body": {"a": [{"b": 1}], "c": 2}, "set": {"a.0.b": 5}, "remove": ["c"]}})");
  Backend(R"({"delay": {"path": "probe", "ms": 2000}})");

  // A request to another path uses up none of the faults.
  EXPECT_FALSE(Get("elsewhere").IsNetworkError());
  EXPECT_TRUE(Get("probe").IsNetworkError());
  EXPECT_TRUE(Get("probe").IsNetworkError());
  EXPECT_EQ(Get("probe").status, 503);
  EXPECT_EQ(Get("probe").body, R"({"a":[{"b":5}]})");
  const double before = Time();
  Get("probe");
  EXPECT_NEAR(Time() - before, 2, 0.05);
  EXPECT_TRUE(network->faults.empty());
  // A misspelt member is refused, so a typing error cannot quietly script nothing.
  EXPECT_THROW(Backend(R"({"fail": {"pth": "probe"}})"), JsonError);
}

TEST_F(DriverTest, ALongFrameMovesTheCalendarMoreThanTheGame) {
  const int64_t before = clock->UnixSeconds();
  Backend(R"({"longFrame": 5000, "moveClock": 60})");
  // 5 seconds of the long frame and 60 of the moved clock; the game's own time advances by no more
  // than its longest step.
  EXPECT_EQ(clock->UnixSeconds() - before, 65);
  EXPECT_EQ(Game().loop.Time(), Engine::kLongestStep.count());
}

TEST_F(DriverTest, QuittingAtAnyMomentOfTheStartUpFreesEverything) {
  // Counted before the first game exists, so each quit has to bring the number back to exactly
  // this.
  const size_t objects = Object::LiveCount();
  for (const int frames : {0, 1, 3, 7, 12, 20, 40, 200}) {
    Game();
    Step(frames * kFrame);
    Quit();
    EXPECT_EQ(Object::LiveCount(), objects) << "after " << frames << " frames";
  }
}

TEST_F(DriverTest, AJourneyFailsOnAnErrorThatItDidNotAnnounce) {
  Resolve<IAppDebugProvider>()->LogError("SLOTS", "a surprise");
  // TearDown is called by hand here to catch its failure. It runs again when the test ends, so the
  // error is announced afterwards to let that second call pass.
  EXPECT_NONFATAL_FAILURE(TearDown(), "[SLOTS]: a surprise");
  ExpectError("a surprise");
}

struct Transcript {
  bool succeeded;
  std::string answers;
};

Transcript Play(const DriverOptions& options, const std::string& commands) {
  // A fresh driver for each call, so two transcripts share no state.
  Driver driver(options);
  std::istringstream input(commands);
  std::ostringstream output;
  const bool succeeded = Console(driver).Run(input, output);
  return {succeeded, output.str()};
}

TEST(ConsoleTest, OneSeedGivesOneRun) {
  const std::string commands = "step 3000\nrestart\nstep 3000\nrequests\nlog\nsounds\ndevice\ntree\n";
  const Transcript first = Play({.seed = 5}, commands);
  EXPECT_TRUE(first.succeeded) << first.answers;
  EXPECT_EQ(Play({.seed = 5}, commands).answers, first.answers);
  // A different seed must change the transcript, or the equality above would prove nothing.
  EXPECT_NE(Play({.seed = 6}, commands).answers, first.answers);
}

TEST(ConsoleTest, AnswersEveryCommandAndGoesOnAfterAFailure) {
  const Transcript transcript =
      Play({}, "# a comment\n\nfly\nstep soon\ntap Nothing\nwait Nothing 50\nbackend {\"x\": 1}\ngone Nothing");
  EXPECT_FALSE(transcript.succeeded);
  std::vector<bool> oks;
  std::istringstream answers(transcript.answers);
  for (std::string line; std::getline(answers, line);) oks.push_back(Json::Parse(line)["ok"].AsBool());
  // Eight lines give six answers, because the comment and the blank line get none. The last
  // command succeeds, as Nothing is indeed gone, although it follows failures and has no line
  // break.
  EXPECT_THAT(oks, testing::ElementsAre(false, false, false, false, false, true));
}

TEST(ConsoleTest, AShotMakesItsFolders) {
  const test_support::TemporaryFolder folder;
  EXPECT_TRUE(Play({}, "step 200\nshot " + folder.path + "/a/b/c.png").succeeded);
  // The opening bytes of a PNG file. The hex escape ends before the P, which is not a hex digit.
  EXPECT_THAT(MakeDiskFileSystem(folder.path)->Read("a/b/c.png").value_or(""), testing::StartsWith("\x89PNG"));
}

}  // namespace
}  // namespace journeys
