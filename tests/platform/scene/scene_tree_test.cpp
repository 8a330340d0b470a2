/*
 * Tests the life cycle of nodes and components in a scene tree, along with scene changes and
 * rectangle layout. A probe component notes each callback in a trace owned by the fixture, and the
 * tests compare that trace after waking, updating or destroying nodes. Destruction takes two
 * steps: Destroy or ReplaceScene dooms nodes, and DestroyDoomed removes them.
 */
#include "platform/scene/scene_tree.h"

#include <gmock/gmock.h>

#include "platform/async/async.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

class Probe : public Component {
 public:
  explicit Probe(Trace* trace) : trace(trace) {}

  Task<> Routine() {
    // The guard lives in the coroutine's frame, so it records the moment the routine is ended from
    // outside; the task awaited below is not completed by anyone.
    const ScopeExit guard([this] { trace->push_back("routine ended"); });
    co_await CompletionSource<>().GetTask();
  }

  void Note(std::string what) { trace->push_back(GetNode().GetName() + " " + what); }

  // Empty by default, so OnDestroyed can call it without a check.
  std::function<void()> whenDestroyed = [] {};

 private:
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnStart() override { Note("started"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override {
    Note("destroyed");
    whenDestroyed();
  }

  Trace* trace;
};

class SceneTreeTest : public testing::Test {
 protected:
  // Returns the notes so far and empties the trace, so that the next check sees new ones alone.
  Trace Taken() { return std::exchange(trace, {}); }

  Trace trace;
  Loop loop;
  Ref<SceneTree> tree = Make<SceneTree>();
};

TEST_F(SceneTreeTest, ADormantSubtreeIsCreatedAsAWholeBeforeAnyOfItIsEnabled) {
  const auto top = tree->CreateDormantNode("top");
  const auto hidden = top->CreateChild("hidden");
  top->AddComponent<Probe>(&trace);
  hidden->AddComponent<Probe>(&trace);
  hidden->SetActive(false);
  EXPECT_THAT(trace, IsEmpty());

  top->Wake();
  // Being inactive does not keep hidden from being created, but it does hold back its enabling.
  EXPECT_THAT(Taken(), ElementsAre("top created", "hidden created", "top enabled"));
  // A component starts in the first update after it is enabled, so hidden starts in the second
  // one.
  tree->Update(0);
  hidden->SetActive(true);
  tree->Update(0);
  top->SetActive(false);
  EXPECT_THAT(Taken(),
              ElementsAre("top started", "hidden enabled", "hidden started", "top disabled", "hidden disabled"));
}

TEST_F(SceneTreeTest, DestructionEndsHandlesRoutinesAndSubscriptionsAtTheEndOfTheFrame) {
  const auto top = tree->CreateNode("top");
  const auto probe = top->CreateChild("child")->AddComponent<Probe>(&trace);
  const Task<> routine = probe->Routine();
  const CancellationToken token = top->DestroyToken();
  Event<std::string> event;
  event.Subscribe(probe.Get(), &Probe::Note);
  Taken();

  top->Destroy();
  // A doomed node still receives events until DestroyDoomed runs.
  event("still there");
  tree->DestroyDoomed();
  event("gone");

  // The routine ends after the component's own callbacks, and "gone" is not delivered.
  EXPECT_THAT(trace, ElementsAre("child still there", "child disabled", "child destroyed", "routine ended"));
  EXPECT_TRUE(routine.IsCancelled() && token.IsCancelled());
  EXPECT_FALSE(top || probe);
  EXPECT_THROW(probe->Note("dangling"), std::logic_error);
  EXPECT_EQ(tree->NodeCount() + loop.LiveTaskCount(), 0u);
}

TEST_F(SceneTreeTest, WhatADyingSceneCreatesLandsInTheNextOne) {
  const auto kept = tree->CreateNode("kept");
  kept->KeepAcrossScenes();
  const auto other = tree->CreateNode("other");
  Handle<Node> late;
  tree->CreateNode("old")->AddComponent<Probe>(&trace)->whenDestroyed = [&] {
    // The whole old scene is doomed before its first node is destroyed, which is why late, created
    // in the middle of that, is not swept away with it.
    EXPECT_TRUE(other->IsDoomed());
    late = tree->CreateNode("late");
  };

  const Task<> change = tree->ReplaceScene("Lobby");
  EXPECT_FALSE(change.IsDone());
  tree->DestroyDoomed();
  EXPECT_TRUE(change.HasSucceeded() && kept && late && !other);
  EXPECT_EQ(tree->GetSceneName(), "Lobby");
}

TEST_F(SceneTreeTest, RectanglesFollowTheirAnchorsAndReparentingCanKeepTheWorldPlace) {
  const auto canvas = tree->CreateNode("canvas");
  canvas->SetScale(0.01f);
  canvas->SetSize(kDesignSize);
  const auto bar = canvas->CreateChild("bar");
  bar->SetAnchors({0, 1}, {1, 1});
  bar->SetPivot({0.5f, 1});
  bar->SetSize({-80, 60});
  // Anchored along the canvas's top edge, the bar is 1280 - 80 = 1200 wide; with its pivot at the
  // top it extends 60 down.
  EXPECT_EQ(bar->GetRect(), (Rect{{-600, -60}, {600, 0}}));
  // The top edge lies 360 above the centre, and 360 * 0.01 = 3.6.
  EXPECT_NEAR(bar->GetWorldPosition().y, 3.6f, 1e-4);

  const auto wheel = tree->CreateNode("wheel");
  wheel->SetRotation(-270);
  EXPECT_EQ(wheel->GetRotation(), 90);
  bar->SetParent(wheel, Keep::World);
  // Seen from a parent turned by 90 degrees, the world point (0, 3.6) is (3.6, 0), and a world
  // rotation of 0 is -90, reported as 270.
  EXPECT_NEAR(bar->GetPosition().x, 3.6f, 1e-4);
  EXPECT_NEAR(bar->GetRotation(), 270, 1e-3);
  EXPECT_NEAR(bar->GetScale().y, 0.01f, 1e-6);
  wheel->SetPosition({1, 0});
  EXPECT_NEAR(bar->GetWorldPosition().x, 1, 1e-4);
  // The bar is already a child of the wheel, so this would close a loop in the tree.
  EXPECT_THROW(wheel->SetParent(bar), std::logic_error);
}

}  // namespace
}  // namespace platform
