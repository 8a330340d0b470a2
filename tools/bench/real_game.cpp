// The game as a player gets it: a process of its own, in a window, against a backend on a socket.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <thread>

#include "backend/http_server.h"
#include "platform/device/file_system.h"
#include "platform/device/random.h"
#include "platform/json/json.h"
#include "tools/bench/measures.h"

namespace bench {
namespace {

using namespace platform;

constexpr int kVisits = 3;
constexpr int kStarts = 5;

/// Runs a command line of the shell, in which $BIN is this program's folder, and reads its output as JSON.
Json RunProgram(const std::string& command) {
  setenv("BIN", ProgramFolder().c_str(), true);
  std::FILE* pipe = popen(("exec " + command).c_str(), "r");
  std::string output;
  for (int letter; pipe && (letter = std::fgetc(pipe)) != EOF;) output += static_cast<char>(letter);
  if (!pipe || pclose(pipe) != 0) throw std::runtime_error(command + " failed");
  return Json::Parse(output);
}

/// A backend with one player, whose first spin is a big win, and that player's data folder, empty at first.
class Installation {
 public:
  Installation() {
    if (!mkdtemp(folder.data())) throw std::runtime_error("Cannot create " + folder);
    backend.Control(R"({"quiet": true, "player": {"level": 12, "coins": 12480500}, "force": {"spin": "bigWin"}})");
    setenv("CASINO_BACKEND_URL", server.Url().c_str(), true);
    setenv("CASINO_APP_ID", settings.appId.c_str(), true);
    setenv("CASINO_APP_TOKEN", settings.appToken.c_str(), true);
    setenv("DATA", folder.c_str(), true);
    setenv("SDL_AUDIODRIVER", "dummy", true);  // so that sounds are decoded and mixed without a sound device too
    serving = std::jthread([this] { server.Serve(backend); });
  }

  ~Installation() {
    server.Stop();
    std::filesystem::remove_all(folder);
  }

  Json PlayTo(const std::string& place) { return RunProgram(R"("$BIN/casino-bench-player" "$DATA" )" + place); }

 private:
  std::string folder = std::filesystem::temp_directory_path() / "casino-bench-XXXXXX";
  SeededRandom random{static_cast<uint64_t>(WallSeconds() * 1e6)};
  backend::HttpServer server{0};
  backend::Settings settings{.appId = random.NextUuid(),
                             .appToken = random.NextUuid(),
                             .servedFolder = ProgramFolder() + "/served",
                             .rulesFolder = ProgramFolder() + "/rules",
                             .baseUrl = server.Url(),
                             .seed = 1};
  backend::Backend backend{settings};
  std::jthread serving;
};

/// Each visit is a new player's, who has yet to download the slot.
void FirstVisit(benchmark::State& state) {
  std::vector<double> worstFrames, peaks;
  for ([[maybe_unused]] auto iteration : state) {
    const Json figures = Installation().PlayTo("slot");
    worstFrames.push_back(figures["worstFrameMs"].AsDouble());
    peaks.push_back(figures["peakMb"].AsDouble());
    std::cout << "The worst frame took " << worstFrames.back() << " ms, on the way to "
              << figures["worstFrameBefore"].AsString() << std::endl;
  }
  const double barePeak = RunProgram(R"("$BIN/casino-bench-bare")")["peakMb"].AsDouble();
  state.counters["worst_frame_ms"] = Median(worstFrames);
  state.counters["memory_bare_mb"] = barePeak;
  state.counters["memory_over_bare_mb"] = Median(peaks) - barePeak;
}

void WarmStart(benchmark::State& state) {
  Installation installation;
  installation.PlayTo("lobby");
  std::vector<double> lengths;
  for ([[maybe_unused]] auto iteration : state) {
    const double start = WallSeconds();
    lengths.push_back(installation.PlayTo("lobby")["lobbyAt"].AsDouble() - start);
  }
  state.counters["start_to_lobby_s"] = Median(lengths);
}

BENCHMARK(WarmStart)->Iterations(kStarts)->Unit(benchmark::kSecond);
BENCHMARK(FirstVisit)->Iterations(kVisits)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
