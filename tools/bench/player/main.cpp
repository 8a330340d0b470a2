// casino-bench-player: the game as `casino` runs it, in a window on real time, threads and sockets, with a script for a
// player. It prints what it measured as a JSON object.

#include <SDL.h>

#include <iostream>

#include "app/game.h"
#include "app/settings.h"
#include "platform/async/async.h"
#include "platform/host/window_loop.h"
#include "platform/json/json.h"
#include "platform/log/log.h"
#include "platform/text/format.h"
#include "tools/bench/measures.h"
#include "tools/drive/selector.h"

namespace bench {
namespace {

using namespace drive;

constexpr Seconds kPatience = 60s;

class ScriptedPlayer : public virtual Object {
 public:
  explicit ScriptedPlayer(Engine& engine) : engine(engine) {}

  /// Closes the window at the end, also of a script that fails.
  Task<> Play(bool visitsSlot) {
    const ScopeExit close([] {
      SDL_Event quit{.type = SDL_QUIT};
      SDL_PushEvent(&quit);
    });
    co_await Reach("DenkaroTile");
    co_await NextFrame();  // by when it has been shown
    figures.Set("lobbyAt", WallSeconds());
    if (visitsSlot) co_await VisitSlot();
    isDone = true;
  }

  void NoteFrame(Seconds length) {
    if (length <= worstFrame) return;
    worstFrame = length;
    figures.Set("worstFrameMs", length.count() * 1000);
    figures.Set("worstFrameBefore", awaited);
  }

  bool isDone = false;
  Json figures = Json::Object();

 private:
  /// The backend has been told to give a big win.
  Task<> VisitSlot() {
    co_await Delay(1s);
    co_await Tap("DenkaroTile");
    co_await Tap("SpinButton");
    co_await Reach("@WinPopupView");
    co_await Reach("MaxBet");
    figures.Set("peakMb", PeakResidentMegabytes());
    co_await Tap("@TopPanelView/Bar/Back");
    co_await Reach("DenkaroTile");
    co_await Delay(1s);
  }

  Task<> Tap(std::string selector) {
    const Vec2 point = co_await Reach(selector);
    engine.input.Press(point);
    co_await NextFrame();
    engine.input.Release(point);
  }

  /// Waits until a finger reaches the node and, if that is a button, until it is interactable.
  Task<Vec2> Reach(std::string selector) {
    awaited = selector;
    for (const double deadline = WallSeconds() + kPatience.count(); WallSeconds() < deadline;) {
      if (const std::optional<Vec2> point = FindTapPoint(selector)) co_return *point;
      co_await NextFrame();
    }
    throw DriveError("Waited in vain for " + selector);
  }

  std::optional<Vec2> FindTapPoint(std::string_view selector) const {
    const ScreenInspector screen(*engine.tree);
    for (const Handle<Node>& node : Select(screen, selector)) {
      if (!node->GetComponent<PressHandler>() || screen.IsTappable(*node)) return screen.FindTapPoint(*node);
    }
    return std::nullopt;
  }

  Engine& engine;
  std::string awaited;
  Seconds worstFrame{0};
};

bool Play(const std::string& dataFolder, bool visitsSlot) {
  const LogCapture errorsOnly([](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) std::cerr << text << '\n';
  });
  Window window({.title = "casino-bench"});
  Engine engine(RealOutside(LoadSettings(""), dataFolder));
  StartGame(engine);
  const auto player = Make<ScriptedPlayer>(engine);
  player->Play(visitsSlot).Detach();
  RunInWindow(engine, window, [&](Seconds length) { player->NoteFrame(length); });
  engine.Quit();
  std::cout << player->figures.Dump() << '\n';
  return player->isDone;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) try {
  if (argc != 3) throw std::runtime_error("Give a data folder, and \"lobby\" or \"slot\" for how far to play");
  return bench::Play(argv[1], std::string_view(argv[2]) == "slot") ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "casino-bench-player: " << error.what() << '\n';
  return 1;
}
