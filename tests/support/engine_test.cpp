/*
 * Builds an engine on simulated parts and gives tests the means to move time, show templates and
 * tap nodes. The clock, random source, files, audio and device belong to the fixture, so a test
 * can set or inspect them while the engine uses them. Errors logged along the way are collected
 * and checked at the end.
 */
#include "tests/support/engine_test.h"

#include "platform/input/screen_inspector.h"
#include "platform/net/transports.h"
#include "platform/ui/canvas.h"

namespace test_support {

constexpr auto kFrame = 16'667us;

// The transport looks up server at every request, so a test can replace the handler after the
// engine is built.
EngineTest::EngineTest()
    : logCapture([this](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
      }),
      engine({.settings = Make<AppSettings>("https://backend.example/", "id", "token"),
              .clock = clock,
              .random = random,
              .http = MakeSimulatedTransport([this](const HttpRequest& request) { return server(request); }),
              .work = MakeSimulatedWork(),
              .files = files,
              .content = ShippedContent(),
              .audio = audio,
              .device = device}) {}

void EngineTest::TearDown() {
  // An error in the log fails a test even if all its own checks passed.
  EXPECT_THAT(errors, testing::IsEmpty());
}

void EngineTest::Step(Seconds duration) {
  // Rounds up to whole frames: 10 ms runs one frame, 40 ms three. The clock moves first, so the
  // frame already sees the new time.
  for (; duration > 0s; duration -= kFrame) {
    clock->Advance(kFrame);
    engine.RunFrame(kFrame);
  }
}

Handle<Node> EngineTest::Show(const std::string& key, Handle<Node> parent) {
  return Instantiate(Await(engine.assets->Load<Template>(key)), container, parent ? parent : Canvas());
}

Handle<Node> EngineTest::Canvas() {
  if (!canvas) {
    canvas = tree->CreateNode("Canvas");
    canvas->AddComponent<ui::Canvas>();
  }
  return canvas;
}

void EngineTest::Tap(const Node& node) {
  const std::optional<Vec2> point = ScreenInspector(*tree).FindTapPoint(node);
  // Throws instead of tapping anyway, since the touch would land on whatever covers the node.
  if (!point) throw std::logic_error(node.GetPath() + " is hidden or covered");
  engine.input.Press(*point);
  // A step between press and release puts them in different frames.
  Step();
  engine.input.Release(*point);
  Step();
}

}  // namespace test_support
