/*
 * Pins down the order of steps within one engine frame and shows that the engine carries on when
 * event handlers throw. A component writes a word to a shared trace from each of its callbacks and
 * from a coroutine that passes through background work, the next frame and the end of the frame.
 */
#include "platform/async/async.h"
#include "platform/ui/ui.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

using FrameTest = test_support::EngineTest;
using Trace = std::vector<std::string>;

class Witness : public Component {
 public:
  explicit Witness(Trace* trace) : trace(trace) {}

  Task<> Watch(Ref<IBackgroundWork> work) {
    co_await work->Run([] {});
    trace->push_back("work");
    co_await NextFrame();
    trace->push_back("delays");
    co_await EndOfFrame();
    trace->push_back("end of frame");
    // The child is made and doomed at the end of the frame, too late for an update. Its
    // destruction is traced, but it is gone before layout, so "layout" appears once.
    GetNode().CreateChild("Doomed")->AddComponent<Witness>(trace)->GetNode().Destroy();
  }

 private:
  void OnUpdate(float) override { trace->push_back("update"); }
  void OnAnimate(float) override { trace->push_back("animate"); }
  void OnDestroyed() override { trace->push_back("destruction"); }
  void OnLayout() override { trace->push_back("layout"); }

  Trace* trace;
};

TEST_F(FrameTest, RunsItsStepsInOrder) {
  Trace trace;
  tree->CreateNode("Witness")->AddComponent<Witness>(&trace)->Watch(engine.outside.work).Detach();
  engine.RunFrame(16ms, [&] { trace.push_back("input"); });
  EXPECT_EQ(trace, (Trace{"work", "input", "delays", "update", "animate", "end of frame", "destruction", "layout"}));
}

TEST_F(FrameTest, ShowsShippedContentWithoutAGame) {
  EXPECT_TRUE(Show("Kit/Label")->GetComponent<ui::Text>());
}

TEST_F(FrameTest, GoesOnAfterAHandlerThrows) {
  const Handle<Node> button = Canvas()->CreateChild("Button");
  button->SetSize({100, 100});
  button->AddComponent<ui::Image>();
  button->AddComponent<ui::Button>()->onClick.Subscribe([] { throw std::runtime_error("click"); });
  tree->OnQuit.Subscribe([] { throw std::runtime_error("quit"); });
  Tap(*button);
  engine.Quit();
  // Both exceptions end up in errors, in the order they were thrown, instead of leaving Tap or
  // Quit.
  EXPECT_THAT(std::exchange(errors, {}), testing::ElementsAre(testing::EndsWith("click"), testing::EndsWith("quit")));
}

}  // namespace
}  // namespace platform
