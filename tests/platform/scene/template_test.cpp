/*
 * Tests templates, JSON files that describe node trees and can extend and override one another,
 * from loading to live instances. Components declare their settable members in Fields and their
 * callable methods in Operations, and a template's event bindings refer to those operations by
 * name. Loaded templates are instantiated with a container that injects dependencies, and a diary
 * shared by the fixture and the panels records what happens. Further tests cover cloning live
 * objects, changing scenes and the messages for faulty files.
 */
#include "platform/scene/template.h"

#include <gmock/gmock.h>

#include "platform/scene/scene_loader.h"
#include "tests/support/test_content.h"

namespace platform {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Diary : virtual Object {
  std::vector<std::string> lines;
};

struct Caption : Component {
  std::string text;
  Color color;

  void Fields(auto& field) {
    field("text", text);
    field("color", color);
  }
  void Operations(auto& operation) { operation("SetText", &Caption::SetText); }
  void SetText(const std::string& newText) { text = newText; }
};

struct Switch : Component {
  Event<> onClick;
  Event<bool> onChanged;

  void Fields(auto& field) {
    field("onClick", onClick);
    field("onChanged", onChanged);
  }
};

struct Panel : Component {
  // A plain struct with its own Fields can be an element of a list, so a template may set handles
  // and events inside each row.
  struct Row {
    Handle<Node> node;
    Event<> onPick;

    void Fields(auto& field) {
      field("node", node);
      field("onPick", onPick);
    }
  };

  Handle<Caption> title;
  Ref<Template> item;
  std::vector<Row> rows;
  Ref<Diary> diary;

  void Fields(auto& field) {
    field("title", title);
    field("item", item);
    field("rows", rows);
  }
  void Operations(auto& operation) { operation("Hide", &Panel::Hide); }
  void Inject(Ref<Diary> injected) { diary = injected; }

  void Hide() { diary->lines.push_back("hide " + GetNode().GetName()); }
  // Uses both the injected diary and the title from the template, so injection and filling must
  // come before this callback. A panel without a title is allowed.
  void OnCreated() override { diary->lines.push_back("created " + (title ? title->text : "")); }
  void OnDestroyed() override { diary->lines.push_back("destroyed"); }
};

// Shop/Prize draws on the other two. Null removes an inherited component, Caption#2 means a second
// Caption on the same node, and overrides are keyed by path from the root. In a target, "/" is the
// root of the file in which it is written, and other paths start from the component's own node.
const std::map<std::string, std::string> kFiles = {
    {"Kit/Button.template", R"({"size": [200, 80], "children": [{"name": "Label", "components": {"Caption": {}}}],
      "components": {"Switch": {"onChanged": {"target": "/Label", "call": "SetActive"}}}})"},
    {"Kit/Popup.template", R"({"components": {"Panel": {"title": "Frame/Title"}, "Caption": {}},
      "children": [{"name": "Frame", "size": [100, 100], "scale": 2, "children": [
        {"name": "Title", "components": {"Caption": {"text": "TITLE", "color": "#ff000080"}}}]}]})"},
    {"Shop/Prize.template", R"({"extends": "Kit/Popup",
      "components": {"Caption": null, "Panel": {"item": "Kit/Button",
                                                "rows": [{"node": "Frame", "onPick": {"call": "Hide"}}]}},
      "overrides": {
        "Frame/Title": {"components": {"Caption": {"text": "YOU WON"}, "Caption#2": {"enabled": false}}},
        "Frame": {"size": [640, 420], "children": [
          {"name": "Ok", "extends": "Kit/Button", "anchor": "bottom", "before": "Title", "components": {"Switch": {
            "onClick": [{"target": "/", "call": "Hide"},
                        {"target": "../Title", "call": "SetText", "argument": "BYE"}]}}}]}}})"},
};

class TemplateTest : public testing::Test, public TestContent {
 protected:
  TemplateTest() {
    registry->Add<Caption, Switch, Panel>();
    container->BindInstance<Diary>(diary);
    AddBundle("main", kFiles);
    OpenLibrary();
  }

  // A load that fails throws from here.
  Ref<Template> Load(const std::string& key) { return Finish(assets->Load<Template>(key)); }

  Ref<Diary> diary = Make<Diary>();
};

TEST_F(TemplateTest, ExtendsOverridesAndWakesFilledAndInjected) {
  const auto panel = Instantiate<Panel>(Load("Shop/Prize"), container);
  Node& root = panel->GetNode();
  // The single entry already has the overriding text, so the panel was completely filled when it
  // was created.
  EXPECT_THAT(diary->lines, ElementsAre("created YOU WON"));
  EXPECT_EQ(root.GetName(), "Prize(Clone)");
  EXPECT_FALSE(root.GetComponent<Caption>());
  // The override changed the text alone, so the colour still comes from Kit/Popup: alpha 80 in hex
  // is 128 of 255.
  EXPECT_EQ(panel->title->color, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_FALSE(root.Find("Frame/Title")->GetComponents<Caption>().at(1)->IsEnabled());
  // "before": "Title" puts the added button ahead of the inherited child.
  EXPECT_EQ(root.Find("Frame/Ok")->GetSiblingIndex(), 0u);
  // The frame is 420 high, so its bottom edge lies 210 below its centre, doubled by the inherited
  // scale of 2.
  EXPECT_EQ(root.Find("Frame/Ok")->GetWorldPosition(), (Vec2{0, -420}));
  EXPECT_EQ(Instantiate(panel->item, &root)->GetPath(), "Prize(Clone)/Button(Clone)");

  // Extending Kit/Popup has not altered the base template itself.
  EXPECT_EQ(Instantiate<Panel>(Load("Kit/Popup"), &root)->title->text, "TITLE");
}

TEST_F(TemplateTest, BoundEventsCallOperationsRelativeToTheirOwnFile) {
  const auto panel = Instantiate<Panel>(Load("Shop/Prize"), container);
  const Handle<Node> ok = panel->GetNode().Find("Frame/Ok");
  ok->GetComponent<Switch>()->onClick();
  // The click binding was written in Shop/Prize, so its "/" is the prize's root, although the
  // Switch sits on a button from another file.
  EXPECT_EQ(diary->lines.back(), "hide Prize(Clone)");
  EXPECT_EQ(panel->title->text, "BYE");
  // This binding gives no argument, so the event's own value, false, goes to SetActive. Its
  // "/Label" was written in Kit/Button and therefore starts at the button.
  ok->GetComponent<Switch>()->onChanged(false);
  EXPECT_FALSE(ok->Find("Label")->IsActive());
}

TEST_F(TemplateTest, ALiveCopyPointsAtItsOwnNodesAndKeepsOnlyTemplateBindings) {
  const auto panel = Instantiate<Panel>(Load("Shop/Prize"), container);
  const auto ok = panel->GetNode().GetComponentInChildren<Switch>();
  ok->onClick.Subscribe([] { FAIL() << "a subscription made in code was copied"; });
  panel->title->text = "CHANGED";

  const Handle<Panel> copy = Clone(panel);
  // The copy's event acts on the copy's own panel, as the name in the diary below shows.
  copy->rows.at(0).onPick();
  EXPECT_EQ(copy->rows.at(0).node->GetPath(), "Prize(Clone)(Clone)/Frame");
  // The button is cloned by itself, so its targets lie outside the cloned part and still belong to
  // the original panel. That is why panel's title changes and copy's does not.
  Clone(ok)->onClick();
  EXPECT_EQ(panel->title->text, "BYE");
  EXPECT_EQ(copy->title->text, "CHANGED");
  EXPECT_THAT(diary->lines,
              ElementsAre("created YOU WON", "created CHANGED", "hide Prize(Clone)(Clone)", "hide Prize(Clone)"));
}

TEST_F(TemplateTest, AFailedInjectionLeavesNothingBehind) {
  // Panel needs a Diary to be injected, so instantiation fails after loading has succeeded.
  container->Unbind<Diary>();
  EXPECT_ANY_THROW(Instantiate(Load("Shop/Prize"), container));
  // Removal of the half-built nodes may wait for the end of a frame, so one is run before
  // counting.
  RunFrame();
  EXPECT_EQ(tree->NodeCount(), 0u);
}

TEST_F(TemplateTest, ASceneReplacesTheOldOneOnlyIfItLoads) {
  tree->OnSceneLoaded.Subscribe([&](const std::string& name) { diary->lines.push_back("loaded " + name); });
  Finish(LoadScene("Kit/Popup", container));
  EXPECT_THROW(Finish(LoadScene("Nowhere", container)), AssetError);
  EXPECT_EQ(tree->GetSceneName(), "Popup");
  Finish(LoadScene("Shop/Prize", container));
  // The failed load leaves no entry, so Popup was still in place. In the change that succeeds, the
  // old panel is destroyed before the new one is created.
  EXPECT_THAT(diary->lines,
              ElementsAre("created TITLE", "loaded Popup", "destroyed", "created YOU WON", "loaded Prize"));
  EXPECT_EQ(assets->LoadCount(), 0u);
}

TEST_F(TemplateTest, AMalformedTemplateFailsItsLoadNamingTheFileAndThePlace) {
  const std::pair<const char*, const char*> faults[] = {
      {R"({"name": )", "malformed JSON"},
      {R"([])", "expected an object"},
      {R"({"children": [{"name": "A", "postion": [0, 0]}]})", R"(node "/A": unknown field "postion")"},
      {R"({"children": [{}]})", "a child needs a \"name\""},
      {R"({"anchor": "middle"})", "anchor: expected a word"},
      {R"({"extends": "Kit/Nothing"})", "extends: no asset \"Kit/Nothing\""},
      {R"({"extends": "Kit/Popup", "overrides": {"Frame/Titel": {}}})", R"("Frame" has no child "Titel")"},
      {R"({"components": {"Captoin": {}}})", "unknown class \"Captoin\""},
      {R"({"components": {"Caption": {"colour": "#ffffff"}}})", "Caption: unknown field \"colour\""},
      {R"({"components": {"Caption": {"color": "red"}}})", "Caption.color: expected a colour"},
      {R"({"components": {"Panel": {"rows": [{"node": ".."}]}}})", "Panel.rows[0].node: there is no node \"..\""},
      {R"({"components": {"Panel": {"title": "."}}})", "has no Caption"},
      {R"({"components": {"Switch": {"onClick": {"call": "Hide"}}}})", "lists \"Hide\" in its Operations"},
      {R"({"components": {"Switch": {"onClick": {"call": "SetActive"}}}})", "needs an \"argument\""},
  };
  // Each faulty text gets a bundle and key of its own, such as Bad0 and Bad1, so the file name
  // expected in the message belongs to exactly one case.
  for (int index = 0; const auto& [text, message] : faults) {
    const std::string key = "Bad" + std::to_string(index++);
    AddBundle(key, {{key + ".template", text}});
    OpenLibrary();
    EXPECT_THAT([&] { Load(key); }, ThrowsMessage<AssetError>(AllOf(HasSubstr(key + ".template"), HasSubstr(message))));
  }
}

}  // namespace
}  // namespace platform
