#include "platform/host/window_loop.h"

#include <thread>

#include "platform/device/device.h"
#include "platform/render/renderer.h"

namespace platform {
namespace {

using RealTime = std::chrono::steady_clock;

constexpr int kDefaultFrameRate = 60;

RealTime::duration FramePeriod(const IScreen& screen) {
  const int rate = screen.GetTargetFrameRate();
  return RealTime::duration(1s) / (rate > 0 ? rate : kDefaultFrameRate);
}

}  // namespace

void RunInWindow(Engine& engine, Window& window, const std::function<void(Seconds)>& onShown) {
  Renderer renderer(window, engine.outside.work);
  renderer.WarmUp();
  const Ref<IScreen> screen = engine.container->Resolve<IScreen>();
  screen->SetSleepAllowed(true);  // SDL holds the screen saver off unless it is told otherwise

  bool isOpen = true;
  bool hadFocus = true;
  const std::function<void()> readInput = [&] {
    isOpen = window.PollEvents(engine.input);
    if (!std::exchange(hadFocus, window.HasFocus()) && hadFocus) engine.tree->OnFocusGained();
  };

  RealTime::time_point previous = RealTime::now();
  RealTime::time_point due = previous;
  while (isOpen) {
    const RealTime::time_point now = RealTime::now();
    engine.RunFrame(now - std::exchange(previous, now), readInput);
    if (!window.IsMinimized()) renderer.Draw(*engine.tree);
    if (onShown) onShown(RealTime::now() - now);
    // Late frames are not made up for. Where the display paces the drawing at this rate, there is nothing to wait.
    due = std::max(due + FramePeriod(*screen), RealTime::now());
    std::this_thread::sleep_until(due);
  }
}

}  // namespace platform
