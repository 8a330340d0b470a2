/*
 * Checks how the widget panel asks for widgets, places and hides them. The fixture plays the other
 * modules on the event bus: one handler returns the configured list, the other makes a badge for
 * each id. InitWidgets fetches the list and asks for its widgets one by one, and the tests then
 * read the children of each edge.
 */
#include "core/panels/widget_panel.h"

#include "core/installers.h"
#include "tests/support/framework_fixture.h"

namespace core {
namespace {

using testing::ElementsAre;

/// A widget that another module would make, named after its id.
struct Badge final : Component, IWidgetView {
  Handle<Node> WidgetObject() const override { return &GetNode(); }
  void Hide() override { ++hidden; }
  int hidden = 0;
};

struct WidgetPanelTest : FrameworkTest {
  WidgetPanelTest() {
    AddBundle("panels", {{"widgetPanel.template",
                          R"({"components": {"WidgetPanelView": {"rightContainer": "Right", "leftContainer": "Left"}},
                              "children": [{"name": "Right"}, {"name": "Left"}]})"}});
    OpenLibrary();
    container->Install<GameCoreModuleGlobalInstaller>();
    // The handlers are registered with servers as their owner. They read config when a request
    // arrives, so a test can fill it after construction.
    eventBus->Serve<GetExternalWidgetConfigRequest>(servers.get(),
                                                    [this](const GetExternalWidgetConfigRequest& request) {
                                                      EXPECT_EQ(request.Place, "slot");
                                                      return GetExternalWidgetConfigResponse{.Widgets = config};
                                                    });
    eventBus->Serve<GetExternalWidgetRequest>(servers.get(), [this](const GetExternalWidgetRequest& request) {
      asked.push_back(request.WidgetId);
      GetExternalWidgetResponse response;
      if (request.WidgetId != "none") {
        // The node carries the id as its name, which lets Names report the placement. The map
        // keeps a handle to the same badge for later checks.
        response.widget = badges[request.WidgetId] = tree->CreateNode(request.WidgetId)->AddComponent<Badge>();
      }
      return response;
    });
  }

  // Needs the panel in the tree, so call it after InitWidgets.
  std::vector<std::string> Names(const char* edge) {
    std::vector<std::string> names;
    const Handle<Node> container = tree->FindComponent<WidgetPanelView>()->GetNode().Find(edge);
    for (const Ref<Node>& child : container->GetChildren()) names.push_back(child->GetName());
    return names;
  }

  struct Servers : Object {};
  Ref<Servers> servers = Make<Servers>();
  std::vector<WidgetDto> config;
  std::vector<std::string> asked;
  std::map<std::string, Handle<Badge>> badges;
};

TEST_F(WidgetPanelTest, WidgetsStandByPriorityAtTheirOwnEdge) {
  // Listed out of order on purpose. One id gets no widget, and another has an anchor that is
  // neither edge.
  config = {{"late", 2, WidgetAnchor::Right},   {"first", 0, WidgetAnchor::Left}, {"none", 1, WidgetAnchor::Right},
            {"second", 1, WidgetAnchor::Right}, {"lost", 1, WidgetAnchor{7}},     {"third", 1, WidgetAnchor::Left}};
  const auto widgets = container->Resolve<IWidgetViewManager>();
  Finish(widgets->InitWidgets("slot", {}));

  // Sorted by priority, 0 then 1 then 2, with equal priorities kept in config order. An id without
  // a widget does not stop the ones after it.
  EXPECT_THAT(asked, ElementsAre("first", "none", "second", "lost", "third", "late"));
  EXPECT_THAT(Names("Left"), ElementsAre("first", "third"));
  EXPECT_THAT(Names("Right"), ElementsAre("second", "late"));

  // Resolved anew, yet it hides the widgets placed through the first reference, so the two share
  // their state.
  container->Resolve<IWidgetViewManager>()->HideWidgets();
  for (const char* placed : {"first", "second", "third", "late"}) {
    EXPECT_EQ(badges[placed]->hidden, 1) << placed;
  }
  // This widget was made but not placed, so hiding the panel's widgets does not touch it.
  EXPECT_EQ(badges["lost"]->hidden, 0);
}

}  // namespace
}  // namespace core
