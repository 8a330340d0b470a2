#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/host/desktop_device.h"
#include "platform/log/log.h"
#include "tools/drive/network.h"
#include "tools/drive/selector.h"

namespace backend {
class Backend;
}

namespace drive {

struct DriverOptions {
  uint64_t seed = 1;
  /// Where the game and the backend keep their files. Empty keeps them in memory.
  std::string dataFolder;
  /// A backend to reach over real HTTP, in place of the one in this process.
  std::string backendUrl;
  /// Built content (its content/, served/ and rules/) in place of that beside the program.
  std::string contentFolder;
};

struct LogLine {
  double time = 0;
  LogLevel level = LogLevel::Info;
  std::string text;
};

/// The game in simulation, and a finger to play it with. Time passes only inside its calls, at 60 frames a second, and
/// one seed gives one run. The game starts at the first call that needs it, so that the backend, the network and the
/// device can be prepared before. Whatever cannot be done throws `DriveError`. For selectors, see selector.h.
class Driver {
 public:
  static constexpr Seconds kFrame{1.0 / 60};
  static constexpr Seconds kPatience = 20s;

  explicit Driver(const DriverOptions& options = {});
  ~Driver();

  // The game's life. The backend, the files, the clock and the records outlast it.

  /// Starts the game if it is not running.
  Engine& Game();
  bool IsRunning() const { return engine != nullptr; }
  /// As closing the window does. The next call that needs the game starts it again.
  void Quit();
  /// As a crash does: the game saves nothing more.
  void Kill();
  /// Quits, and from now on starts the showcase in place of the game.
  void SwitchToShowcase();

  // Time

  void Step(Seconds duration = kFrame);
  /// One frame that takes `duration`, as when the machine stalls.
  void LongFrame(Seconds duration);
  /// Runs frames until `condition` holds; `what` finishes the sentence "Waited in vain for ...".
  void WaitUntil(const std::function<bool()>& condition, std::string_view what = "a condition",
                 Seconds patience = kPatience);
  Handle<Node> Wait(std::string_view selector, Seconds patience = kPatience);
  void WaitGone(std::string_view selector, Seconds patience = kPatience);
  /// Until a finger reaches the first match, and, if that is a button, until it is interactable.
  void WaitTappable(std::string_view selector, Seconds patience = kPatience);

  // The finger. Each acts on the first match, at once, and fails if that is covered.

  void Tap(std::string_view selector) { Hold(selector, kFrame); }
  void Hold(std::string_view selector, Seconds duration) { HoldAt(TapPoint(selector), duration); }
  /// In pixels of a screenshot: x to the right, y down. The finger comes to rest before it lets go.
  void Drag(std::string_view selector, Vec2 by) { DragFrom(TapPoint(selector), by); }

  // The same at a point of the screen, whatever is there.

  void HoldAt(Vec2 point, Seconds duration);
  void DragFrom(Vec2 start, Vec2 by);

  // The screen

  std::vector<Handle<Node>> FindAll(std::string_view selector);
  Handle<Node> Find(std::string_view selector);
  bool IsVisible(std::string_view selector) { return !FindAll(selector).empty(); }
  /// What `WaitTappable` waits for.
  bool IsTappable(std::string_view selector);
  /// Of the first match, or else of the first visible text below it.
  std::string Text(std::string_view selector);
  /// The balance on the top panel, while there is one.
  std::optional<uint64_t> CoinsOnPanel();
  Json Tree();
  /// Draws one frame, off screen. Only what has been drawn has textures.
  void Draw();
  /// Writes a PNG, and the folders that lead to it.
  void Shot(const std::string& file);
  Json Stats();

  // The outside

  /// Carries out a JSON object of commands for the network, the clock, the device and the backend (see
  /// docs/architecture.md), and gives what they read.
  Json Control(const Json& commands);
  bool HasLocalBackend() const { return localBackend != nullptr; }

  /// For a failure's report: the latest requests and log lines, and what is on screen.
  std::string Story();

  /// Game time in seconds, over all the game's starts.
  double Time() const { return time; }

  const uint64_t seed;
  const Ref<AppSettings> settings;
  const Ref<VirtualClock> clock = Make<VirtualClock>();
  const Ref<IRandom> random;
  const Ref<IFileSystem> files;
  Ref<DesktopDevice> device;  // of the running game, or else of the next
  Ref<Network> network;

  // The records, oldest first. The requests are `network`'s and the device's journal is `device`'s.
  std::vector<LogLine> log;
  std::vector<RecordingAudioOutput::Played> sounds;

 private:
  struct Camera;

  Ref<IHttpTransport> StartLocalBackend(const DriverOptions& options);
  void RunFrame(Seconds elapsed, const std::function<void()>& readInput = {});
  Vec2 TapPoint(std::string_view selector);

  const std::string contentFolder;
  bool runsShowcase = false;
  double time = 0;
  LogCapture logCapture;
  Ref<RecordingAudioOutput> audio = Make<RecordingAudioOutput>();
  std::unique_ptr<backend::Backend> localBackend;
  std::unique_ptr<Camera> camera;
  std::unique_ptr<Engine> engine;
};

}  // namespace drive
