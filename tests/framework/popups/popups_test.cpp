/*
 * Drives the popup queue through the event bus and reads the outcome from the scene tree. A
 * request carries an entity with a template, a rule and some data; the manager either opens a view
 * at once or keeps the entity until the rule lets it through. The test view turns its data into
 * its node's name, so the order of opening can be read as a string of letters while popups are
 * hidden one by one. Errors that are reported on the way are compared through the fixture's list
 * of problems.
 */
#include "framework/popups/popup_requests.h"
#include "framework/popups/popups_view_manager.h"
#include "platform/scene/template.h"
#include "tests/support/framework_fixture.h"

namespace framework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto kQueue = PopupRuleKeys::ShowIfNoVisiblePopupsRule;
constexpr auto kForce = PopupRuleKeys::ForceShowRule;

struct NamedPopupView : PopupViewBase {
  // The data has to hold a std::string; another type, such as the int 42 used below, makes the
  // opening fail.
  void SetData(const PopupEntityBase& entity) override { GetNode().SetName(entity.DataAs<std::string>()); }
};

struct PopupsTest : FrameworkTest {
  PopupsTest() {
    registry->Add<NamedPopupView>();
    AddBundle("popups", {{"Popup.template", R"({"components": {"NamedPopupView": {}}})"}, {"Plain.template", "{}"}});
    OpenLibrary();
    popups = container->Resolve<IPopupsViewManager<PopupEntityBase>>();
  }

  // The data goes into a std::any with its exact type, so callers pass std::string("A"): a bare
  // literal would be stored as a const char* and would not match what the view asks for.
  Ref<PopupEntityBase> Entity(std::any data, const char* rule = kQueue, const char* key = "Popup") {
    const auto entity =
        Make<PopupEntityWithAssetTemplate>(assets->LoadNow<Template>(key), rule, PopupsCanvasType::Scene);
    entity->PopupData = std::move(data);
    return entity;
  }
  Task<OpenPopupResponse> Open(Ref<PopupEntityBase> entity) {
    return eventBus->FireAsync(OpenPopupRequest{.popupData = std::move(entity)});
  }
  Task<OpenPopupResponse> Open(std::string name, const char* rule = kQueue, int order = 0) {
    const auto entity = Entity(std::move(name), rule);
    entity->Order = order;
    return Open(entity);
  }

  /// Hides whatever is on top until nothing is left, and gives the names.
  std::string HideAll() {
    std::string names;
    while (const auto top = popups->CurrentOpenedPopup()) {
      names += top->GetNode().GetName();
      // The second call on the same popup must do nothing. If it counted as another hide, a letter
      // would go missing from the names.
      top->Hide();
      top->Hide();
    }
    return names;
  }

  Ref<IPopupsViewManager<PopupEntityBase>> popups;
};

TEST_F(PopupsTest, TheQueueGoesByOrderAndThenByArrival) {
  const auto first = Open("A").GetResult().OpenedPopup;
  EXPECT_EQ(first->GetNode().GetPath(), "PopupsSceneRoot/Canvas(Clone)/A");
  EXPECT_FALSE(Open("B").IsDone());
  // The lower order overtakes B, which was already waiting, while D has the same order as B and
  // stays behind it. A is open by then, which gives ACBD.
  Open("C", kQueue, -1).Detach();
  Open("D").Detach();
  EXPECT_EQ(HideAll(), "ACBD");
  RunFrame();
  EXPECT_FALSE(first);
}

TEST_F(PopupsTest, APopupThatIsStillBlockedGoesToTheEndOfTheQueue) {
  for (const char* name : {"A", "B", "C"}) Open(name).Detach();
  EXPECT_TRUE(Open("F", kForce).IsDone());
  // Hiding F makes the queue try B, but A is still visible, so B moves behind C. Hiding A then
  // opens C, and B comes last.
  EXPECT_EQ(HideAll(), "FACB");

  Open("A").Detach();
  EXPECT_TRUE(Open("U", "unbound").IsDone());
}

TEST_F(PopupsTest, TheOpenerFindsItsPopupListedAsVisible) {
  const OpenPopupRequest request{.popupData = Entity(std::string("A"))};
  // The callback runs while A is being opened. B must already find A among the visible popups, or
  // both would be shown together.
  request.Callback.Subscribe([this] { EXPECT_FALSE(Open("B").IsDone()); });
  eventBus->Fire(request);
  EXPECT_EQ(HideAll(), "AB");
}

TEST_F(PopupsTest, FailedAndWithdrawnOpeningsAreAnsweredAndTheQueueMovesOn) {
  Open("A").Detach();
  const CancellationSource controller;
  const auto withdrawn = Entity(std::string("W"));
  withdrawn->Token = controller.Token();
  // These three wait behind A and fail in different ways: data of the wrong type, a token
  // cancelled before its turn, and a template without a popup view. The cancelled one is answered
  // without a reported problem.
  const std::vector answers{Open(Entity(42)), Open(withdrawn), Open(Entity({}, kQueue, "Plain"))};
  Open("B").Detach();
  controller.Cancel();

  EXPECT_EQ(HideAll(), "AB");
  for (const auto& answer : answers) EXPECT_FALSE(answer.GetResult().OpenedPopup);
  EXPECT_THAT(problems, ElementsAre(HasSubstr("opened with a int"), HasSubstr("PopupViewBase")));
  RunFrame();
  EXPECT_EQ(tree->GetSceneRoot().GetChildren().size(), 1u);
  EXPECT_FALSE(tree->FindComponent<PopupViewBase>());
}

TEST_F(PopupsTest, AfterASceneChangeTheQueueGoesOnInTheNewSceneWithoutTheOldScenesPopups) {
  Open("A").Detach();
  const auto ofOldScene = Entity(std::string("Old"));
  // The token belongs to a node of the current scene, so replacing the scene withdraws this popup
  // while B, which has no such tie, stays in the queue.
  ofOldScene->Token = tree->CreateNode("SceneRoot")->DestroyToken();
  Open(ofOldScene).Detach();
  const auto survivor = Open("B");

  Finish(tree->ReplaceScene("Next"));
  const auto view = Finish(survivor).OpenedPopup;
  RunFrame();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->GetNode().GetPath(), "PopupsSceneRoot/Canvas(Clone)/B");
  EXPECT_EQ(HideAll(), "B");
}

TEST_F(PopupsTest, OpensByIdAndClosesByEntity) {
  eventBus->Serve<LoadPopupAssetRequest>(popups.get(), [this](const LoadPopupAssetRequest& request) {
    return LoadPopupAssetResponse(assets->LoadNow<Template>(request.AssetId));
  });
  EXPECT_FALSE(Open(Make<PopupEntityWithId>("Plain", kForce)).GetResult().OpenedPopup);

  const auto entity = Make<PopupEntityWithId>("Popup", kForce);
  entity->Id = "gift";
  entity->PopupData = std::string("A");
  EXPECT_TRUE(Open(entity).GetResult().OpenedPopup);
  std::string trace;
  // The first round closes the popup and runs the first callback; in the second round the id is no
  // longer among the visible popups, so the failure callback runs.
  for (int i = 0; i < 2; ++i) popups->Close(entity, [&] { trace += "closed "; }, [&] { trace += "failed"; });
  EXPECT_EQ(trace, "closed failed");
  EXPECT_THAT(problems, ElementsAre("Can't cast Plain to PopupViewBase in LoadPopupAssetResponse",
                                    "Popup with id gift can't be found in visiblePopups"));
}

}  // namespace
}  // namespace framework
