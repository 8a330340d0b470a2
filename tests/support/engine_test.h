#pragma once

#include <gmock/gmock.h>

#include "platform/assets/asset_library.h"
#include "platform/host/desktop_device.h"
#include "platform/host/engine.h"
#include "platform/log/log.h"
#include "platform/scene/template.h"

namespace test_support {

using namespace platform;

/// An engine in simulation with the shipped content and no game: for a component or a service on its own. Install and
/// register what the test needs. The test fails if it leaves logged errors in `errors`.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  void TearDown() override;

  /// At 60 frames a second; by default one frame.
  void Step(Seconds duration = 1ms);

  /// Runs frames until the task is done, and gives what awaiting it would.
  template <class T>
  T Await(const Task<T>& task) {
    for (int frames = 0; !task.IsDone(); ++frames) {
      if (frames == 3600) throw std::logic_error("The task has not ended after a minute");
      Step();
    }
    return task.GetResult();
  }

  /// Instantiates a template of the catalog, by default on a canvas.
  Handle<Node> Show(const std::string& key, Handle<Node> parent = nullptr);
  Handle<Node> Canvas();

  /// Through real hit testing. Throws if the node is hidden or covered.
  void Tap(const Node& node);

  std::vector<std::string> errors;
  /// Answers what is sent over HTTP.
  std::function<HttpResponse(const HttpRequest&)> server = [](const HttpRequest&) { return HttpResponse{404}; };

  const Ref<VirtualClock> clock = Make<VirtualClock>();
  const Ref<IRandom> random = Make<SeededRandom>(1);
  const Ref<IFileSystem> files = MakeMemoryFileSystem();
  const Ref<RecordingAudioOutput> audio = Make<RecordingAudioOutput>();
  const Ref<DesktopDevice> device = Make<DesktopDevice>(Reach::Simulated, files, random);
  LogCapture logCapture;
  Engine engine;
  const Ref<Container>& container = engine.container;
  const Ref<SceneTree>& tree = engine.tree;

 private:
  Handle<Node> canvas;
};

}  // namespace test_support
