#include <CLI/CLI.hpp>

#include "app/game.h"
#include "app/settings.h"
#include "platform/host/window_loop.h"
#include "platform/log/log.h"

namespace app {
namespace {

void Play(const std::string& backendUrl, const std::string& dataFolder) {
  AppSettings settings = LoadSettings(backendUrl);
  Window window({.title = "Lucky Lantern Slots"});
  Engine engine(RealOutside(std::move(settings), dataFolder.empty() ? DefaultDataFolder() : dataFolder));
  StartGame(engine);
  RunInWindow(engine, window);
  engine.Quit();
}

}  // namespace
}  // namespace app

// Read by LeakSanitizer. libdbus loses a buffer of its own when SDL looks for a session bus and there is none.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so";
}

int main(int argc, char** argv) {
  std::string backendUrl;
  std::string dataFolder;
  CLI::App program("Slot machines, played with virtual coins.");
  program.add_option("--backend-url", backendUrl, "In place of CASINO_BACKEND_URL")->type_name("URL");
  program.add_option("--data-dir", dataFolder, "In place of $XDG_DATA_HOME/casino")->type_name("DIR");
  CLI11_PARSE(program, argc, argv);

  try {
    app::Play(backendUrl, dataFolder);
  } catch (const std::exception& error) {
    platform::LogError(error.what());
    return 1;
  }
}
