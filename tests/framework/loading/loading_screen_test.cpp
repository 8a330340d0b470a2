/*
 * Checks the loading screen that a StartLoadingRequest brings up. The request carries a view
 * factory and a command list; the view shows the commands' progress, is removed at the end, and
 * then the request is answered. The test controls how the factory's task ends, which covers a view
 * that arrives, fails, is null or is cancelled.
 */
#include "framework/loading/start_loading_request.h"
#include "tests/support/framework_fixture.h"

namespace framework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

struct RecordingView : Component, ILoadingView {
  Handle<Node> SceneObject() const override { return &GetNode(); }
  void SetViewEntity(const LoadingViewEntity& entity) override {
    states.emplace_back(entity.CurrentDescription, entity.CurrentProgress);
  }
  void SetConfig(const LoadingViewConfig&) override {}

  std::vector<std::pair<std::string, float>> states;
};

struct Factory : IFactoryAsync<ILoadingView> {
  // Returns the task of a source that the test settles itself, before or after the request is
  // fired.
  Task<Handle<ILoadingView>> CreateAsync(CancellationToken) override { return view.GetTask(); }
  CompletionSource<Handle<ILoadingView>> view;
};

/// Reports half its way, and takes a frame.
struct Step : BaseCommand {
  Step(int priority, std::string name) : BaseCommand(priority, std::move(name)) {}
  Task<> Run() override {
    hasRun = true;
    // Reported before the wait, so the halfway state is seen separately from the end of the
    // command.
    OnProgressChanged(0.5f);
    co_await NextFrame();
    if (Description == "Failing") throw std::runtime_error("broken");
  }
  bool hasRun = false;
};

struct LoadingScreenTest : FrameworkTest {
  Task<DummyResponse> Load(CommandList commands) {
    return eventBus->FireAsync(StartLoadingRequest{.LoadingViewSyncFactory = factory, .Commands = std::move(commands)});
  }

  Ref<Factory> factory = Make<Factory>();
  Handle<RecordingView> view = tree->CreateNode("Loading")->AddComponent<RecordingView>();
};

TEST_F(LoadingScreenTest, ShowsTheProgressAcrossScenesAndAnswersWhenTheViewHasGone) {
  factory->view.TryComplete(view);
  auto last = Make<Step>(100, "Last");
  // Failing has the lower priority number and runs first although it is listed second.
  const auto loading = Load({last, Make<Step>(10, "Failing")});
  // Gives up the test's own reference, so weakLast shows whether the loading code lets go of its
  // commands.
  const std::weak_ptr<Step> weakLast = std::exchange(last, nullptr);
  // The scene is replaced while loading is under way, and the view has to live through it.
  tree->ReplaceScene("Next").Detach();
  while (loop.Time() < 0.5) RunFrame();

  // The commands need just a few frames, but the view is still up after half a second, and the
  // request stays open for as long as it is.
  ASSERT_TRUE(view);
  EXPECT_FALSE(loading.IsDone());
  // Each of the two commands fills half the bar. Failing at half its way gives 0.25, and its
  // failure still moves the bar to 0.5; Last then adds 0.25 to reach 0.75 and ends at 1.
  EXPECT_THAT(view->states,
              ElementsAre(Pair("Last", 0), Pair("Failing", 0), Pair("Failing", 0.25f), Pair("Failing", 0.5f),
                          Pair("Last", 0.5f), Pair("Last", 0.75f), Pair("Last", 1)));
  Finish(loading);
  EXPECT_LT(loop.Time(), 0.6);
  EXPECT_FALSE(view);
  EXPECT_TRUE(weakLast.expired());
}

TEST_F(LoadingScreenTest, AnEmptyListEndsNormally) {
  factory->view.TryComplete(view);
  Finish(Load({}));
  EXPECT_FALSE(view);
  EXPECT_THAT(problems, ElementsAre());
}

TEST_F(LoadingScreenTest, WithoutAViewTheCommandsStillRunUnlessTheRequestIsWithdrawn) {
  const auto afterFailure = Make<Step>(1, "A");
  factory->view.TryFail(std::runtime_error("no template"));
  Finish(Load({afterFailure}));

  const auto afterNone = Make<Step>(1, "B");
  // The previous source is already settled, so each case needs a new factory.
  factory = Make<Factory>();
  // A factory may succeed and still deliver no view; the commands run and the problem is reported.
  factory->view.TryComplete(nullptr);
  Finish(Load({afterNone}));

  const auto afterWithdrawal = Make<Step>(1, "C");
  factory = Make<Factory>();
  // Cancelling withdraws the request: it still ends, but its commands are not run and nothing is
  // reported.
  factory->view.TryCancel();
  Finish(Load({afterWithdrawal}));

  EXPECT_TRUE(afterFailure->hasRun && afterNone->hasRun);
  EXPECT_FALSE(afterWithdrawal->hasRun);
  EXPECT_THAT(problems, ElementsAre(HasSubstr("no template"), HasSubstr("without a view")));
}

}  // namespace
}  // namespace framework
