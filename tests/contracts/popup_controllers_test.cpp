// The core's popup controllers, through the real route and the real popups module.

#include "contracts/routes/popup_routes.h"
#include "core/errors/connection_lost.h"
#include "core/errors/something_went_wrong.h"
#include "core/installers.h"
#include "core/overlays/input_locker.h"
#include "core/overlays/loading_popup.h"
#include "core/triggers/triggers.h"
#include "tests/support/framework_fixture.h"

namespace contracts {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Lets errors through to the platform log and drops the other levels, so a test that expects a
// problem sees just that.
struct SilentDebugProvider : IAppDebugProvider {
  void Init() override {}
  void Write(LogLevel level, std::string_view line) override {
    if (level == LogLevel::Error) platform::LogError(line);
  }
};

// Keeps the subject of each support mail. The fixture also uses this object as the owner under
// which it subscribes to signals and popup events.
struct Mailbox : ISupportWorker {
  void SendMailToSupport(const SupportEntity& entity) override { subjects.push_back(entity.Subject); }
  std::vector<std::string> subjects;
};

// The value is thrown away; the call is there for its type check, so a popup opened with data
// other than an int fails while it is being filled.
struct FussyView : PopupViewBase {
  void SetData(const PopupEntityBase& entity) override { entity.DataAs<int>(); }
};

// Makes the inherited LoadAsset callable from QueuedPopupViewManager, which holds the loader as a
// member and does not derive from it.
struct QueuedPopupLoader : LoaderBase {
  using LoaderBase::LoadAsset;
  using LoaderBase::LoaderBase;
};

struct QueuedPopupViewManager : ViewManagerPopupBase {
  QueuedPopupViewManager(Ref<QueuedPopupLoader> loader, Ref<IEventBus> eventBus)
      : ViewManagerPopupBase(std::move(eventBus)), loader(std::move(loader)) {}

  // Runs one popup from load to close as a single task. The defaults describe a showing that
  // works: an int for FussyView and a key that exists in the bundle. The result is true for a
  // popup that was hidden, and false for one that was cancelled or refused its data.
  Task<bool> Show(CancellationToken token, std::any data = 1, std::string key = "Fussy") {
    // The showing starts before the load, and the load runs on the showing's own token, so a
    // cancel or a failure during loading is already covered by its teardown.
    const PopupShowing showing = BeginShowing(token, loader);
    const auto popup = co_await loader->LoadAsset<Template>(key, showing.Token());
    co_await OpenPopupView<FussyView, OpenPopupQueueRequest>(showing, popup, data);
    co_return co_await showing.Closed();
  }

  Ref<QueuedPopupLoader> loader;
};

struct PopupControllersTest : FrameworkTest {
  PopupControllersTest() {
    registry->Add<FussyView, ui::Button>();
    AddBundle("popups", {{"Fussy.template", R"({"components": {"FussyView": {}}})"},
                         {"ErrorsModule/ConnectionLost.template", R"({"components": {"ConnectionLostView": {}}})"},
                         {"ErrorsModule/SomethingWentWrong.template",
                          R"({"components": {"SomethingWentWrongView": {"supportButton": "."}, "Button": {}}})"},
                         {"OverlayPopupModule/LoadingPopup.template",
                          R"({"components": {"LoadingPopupView": {"spinner": "."}}})"},
                         {"OverlayPopupModule/UILocker.template", R"({"components": {"UILockerView": {}}})"}});
    OpenLibrary();
    container->Install<GameCoreModuleGlobalInstaller>();
    const auto coreModule = container->Resolve<Container>("GameCoreModule");
    coreModule->Rebind<IAppDebugProvider, SilentDebugProvider>();
    // The support worker is unbound first, so that the mailbox takes its place instead of standing
    // beside it.
    coreModule->Unbind<ISupportWorker>();
    coreModule->BindInstance<ISupportWorker>(mailbox);
    container->Bind<QueuedPopupLoader>();
    container->Install<PopupModuleMessagingProxyInstaller>();
    eventBus->Subscribe<OnTriggerFiredSignal>(mailbox.get(), [this] { ++closeTriggers; });
    // Loaded up front so that the config's two assets are in the count from the start. HeldAssets
    // subtracts them from an unsigned number, which would wrap round if they were absent.
    assets->LoadNow("PopupsSystemModuleConfig");
  }

  // An open popup's task may wait for as long as the popup stands, so it cannot be run to its end.
  // A fixed number of frames lets loads, openings and closings play out instead.
  void Settle() {
    for (int frame = 0; frame < 20; ++frame) RunFrame();
  }
  std::vector<Handle<PopupViewBase>> Popups() {
    Settle();
    return tree->GetSceneRoot().GetComponentsInChildren<PopupViewBase>();
  }
  /// Beyond the two of the popups module's config.
  size_t HeldAssets() const { return assets->LoadCount() - 2; }

  Ref<Mailbox> mailbox = Make<Mailbox>();
  int closeTriggers = 0;
};

TEST_F(PopupControllersTest, SomethingWentWrongOutlivesItsTaskAndGoesWithItsPopup) {
  auto controller = container->Resolve<ISomethingWentWrongViewManager>();
  Finish(controller->ShowErrorPopup());
  // Drops the test's own reference and keeps a weak one. From here the controller lives only if
  // its open popup keeps it, which the support clicks below depend on.
  const std::weak_ptr weak = std::exchange(controller, nullptr);

  const auto support = tree->FindComponent<ui::Button>();
  support->onClick();
  support->onClick();
  EXPECT_THAT(mailbox->subjects, ElementsAre("Something went wrong", "Something went wrong"));

  Popups().at(0)->Hide();
  // Hiding takes frames to complete, so the release of the controller, the assets and the tasks
  // can be checked only after settling.
  Settle();
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(HeldAssets(), 0u);
  EXPECT_EQ(loop.LiveTaskCount(), 0u);
}

TEST_F(PopupControllersTest, EachLostConnectionWaitsForItsOwnPopupToHideOrGo) {
  const auto controller = container->Resolve<IConnectionLostViewManager>();
  const Task<> first = controller->ShowErrorPopup();
  const Task<> second = controller->ShowErrorPopup();
  Popups().at(1)->Hide();
  EXPECT_TRUE(second.HasSucceeded());
  EXPECT_FALSE(first.IsDone());

  // The first popup is never hidden; its scene goes away under it. Its task must still succeed, or
  // whoever awaits it would wait for ever. One trigger is counted for the whole test, although two
  // popups ended.
  Finish(tree->ReplaceScene("Next"));
  EXPECT_TRUE(first.HasSucceeded());
  EXPECT_EQ(closeTriggers, 1);
  EXPECT_EQ(HeldAssets(), 0u);
}

TEST_F(PopupControllersTest, AShowingIsTornDownHoweverItEnds) {
  const auto show = [&](auto... arguments) { return container->Create<QueuedPopupViewManager>()->Show(arguments...); };
  const CancellationSource whileLoading, whileQueued, whileOpen;
  const auto loading = show(whileLoading.Token());
  // Cancelled before any further frame runs, so this showing ends while its template is still on
  // its way.
  whileLoading.Cancel();
  const auto open = show(whileOpen.Token());
  const auto queued = show(whileQueued.Token());
  const auto badData = show(CancellationToken(), "text");
  const auto last = show(CancellationToken());
  // A failed load comes out of the task as an exception, unlike a cancel or bad data, which end in
  // false.
  EXPECT_THROW(Finish(show(CancellationToken(), 1, "Unknown")), AssetError);
  Settle();

  whileQueued.Cancel();
  whileOpen.Cancel();
  Popups().at(0)->Hide();
  for (const auto& unhidden : {loading, open, queued, badData}) EXPECT_FALSE(unhidden.GetResult());
  // The bad data is the one logged problem; the cancelled showings and the failed load add none.
  EXPECT_THAT(problems, ElementsAre(HasSubstr("wants a int")));

  // The last showing comes through the cancelled and failed ones before it in the queue, and
  // hiding its popup gives true.
  ASSERT_EQ(Popups().size(), 1u);
  Popups().at(0)->Hide();
  EXPECT_TRUE(last.GetResult());
  EXPECT_EQ(HeldAssets(), 0u);
  EXPECT_EQ(loop.LiveTaskCount(), 0u);
}

TEST_F(PopupControllersTest, OneHideRemovesEverySpinner) {
  const auto overlay = container->Resolve<IOverlayLoadingPopupViewManager>();
  overlay->ShowPopup().Detach();
  ScopeExit spinner = Finish(overlay->ShowPopupScoped());
  EXPECT_EQ(Popups().size(), 2u);
  // Ends the scope early, and takes away the detached spinner as well as its own: two popups
  // before, none after.
  spinner.Run();
  EXPECT_EQ(Popups().size(), 0u);
  EXPECT_EQ(HeldAssets(), 0u);
}

TEST_F(PopupControllersTest, AnyReleaseEndsEveryHoldOfTheLocker) {
  const auto locker = container->Resolve<IOverlayLockUIPopupViewManager>();
  locker->LockUI({});
  EXPECT_THAT(problems, ElementsAre("[UI Locker]: Cant lock UI because not initialized!"));
  Finish(locker->Init());
  // The cover is looked up after the scene change, which shows that what Init creates outlives the
  // scene it was created in.
  Finish(tree->ReplaceScene("Next"));
  const Node& cover = tree->FindComponent<UILockerView>()->GetNode();
  EXPECT_FALSE(cover.IsActive());

  const CancellationSource a, b, screen;
  locker->LockUI(a.Token());
  locker->LockUI(b.Token());
  // Holds are not counted. Cancelling the first token uncovers the screen although the second
  // token still holds its lock.
  a.Cancel();
  EXPECT_FALSE(cover.IsActive());
  {
    const ScopeExit lock = locker->LockUIScoped({});
    // The hold of b already ended together with a's, so its late cancel must not release the newer
    // scoped lock.
    b.Cancel();
    EXPECT_TRUE(cover.IsActive());
  }
  EXPECT_FALSE(cover.IsActive());

  container->Resolve<IPopupEventsHelper>()->RegisterToken(screen.Token(), mailbox.get());
  screen.Cancel();
  locker->LockUI({});
  // Opening an error popup releases a lock that has no token of its own, even after the registered
  // screen token was cancelled.
  Finish(container->Resolve<ISomethingWentWrongViewManager>()->ShowErrorPopup());
  EXPECT_FALSE(cover.IsActive());
}

TEST_F(PopupControllersTest, FirstAndLastPopupAreToldAcrossTheQueueAndAfterASceneChange) {
  const auto events = container->Resolve<IPopupEventsHelper>();
  const CancellationSource screen;
  std::string trace;
  events->RegisterToken(screen.Token(), mailbox.get());
  events->OnFirstPopupShow.Subscribe(mailbox.get(), [&] { trace += "("; });
  events->OnLastPopupHide.Subscribe(mailbox.get(), [&] { trace += ")"; });
  const auto show = [&] { container->Create<QueuedPopupViewManager>()->Show({}).Detach(); };

  show();
  Settle();
  Finish(tree->ReplaceScene("Next"));
  show();
  show();
  Popups().at(0)->Hide();
  Popups().at(0)->Hide();
  // The first "(" has no partner, because its popup went with the scene and not by a hide. The
  // next pair spans two queued popups: the move from one to the other adds nothing, and the second
  // hide adds ")".
  EXPECT_EQ(trace, "(()");

  screen.Cancel();
  // With the registered token cancelled, the subscribers hear nothing of a further popup.
  show();
  Settle();
  EXPECT_EQ(trace, "(()");
}

}  // namespace
}  // namespace contracts
