// Long play in simulation: how fast it runs, and whether it grows. The backend is in the process, and counts too.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "platform/render/renderer.h"
#include "tools/bench/measures.h"
#include "tools/bench/slot_player.h"

namespace bench {
namespace {

constexpr int kSpinsForSpeed = 50;
constexpr int kWarmUpVisits = 30;
constexpr int kSoakVisits = 200;
constexpr int kSpinsPerVisit = 50;

void SimulationSpeed(benchmark::State& state) {
  SlotPlayer player;
  double gameSeconds = 0, cpuSeconds = 0;
  for ([[maybe_unused]] auto iteration : state) {
    for (const std::string& name : player.SlotNames()) {
      player.OpenSlot(name);
      const double gameStart = player.Time(), cpuStart = CpuSeconds();
      player.AutoSpin(kSpinsForSpeed);
      gameSeconds += player.Time() - gameStart;
      cpuSeconds += CpuSeconds() - cpuStart;
      player.LeaveSlot();
    }
  }
  state.counters["simulation_speed"] = gameSeconds / cpuSeconds;
}

struct Footprint {
  double residentMb, heapMb;
};

/// What is free goes back to the system first: growth into the space that an earlier benchmark left would not show.
Footprint Weigh(Driver& driver) {
  malloc_trim(0);
  const struct mallinfo2 heap = mallinfo2();
  return {driver.Stats()["residentMb"].AsDouble(), static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20)};
}

/// Round the slots in turn. Each visit draws the slot and the lobby once, so that textures come and go as well.
void Soak(benchmark::State& state) {
  Window window({.title = "casino-bench", .vsync = false});
  Renderer renderer(window);
  SlotPlayer player;
  const std::vector<std::string> names = player.SlotNames();
  size_t visits = 0;
  const auto visit = [&] {
    player.OpenSlot(names[visits++ % names.size()]);
    const int spins = player.AutoSpin(kSpinsPerVisit);
    renderer.Draw(*player.Game().tree);
    player.LeaveSlot();
    renderer.Draw(*player.Game().tree);
    return spins;
  };

  while (visits < kWarmUpVisits) visit();
  const Footprint before = Weigh(player);
  int spins = 0;
  for ([[maybe_unused]] auto iteration : state) spins += visit();
  const Footprint after = Weigh(player);
  state.counters["soak_spins"] = spins;
  state.counters["soak_heap_growth_mb"] = after.heapMb - before.heapMb;
  state.counters["soak_growth_mb"] = after.residentMb - before.residentMb;
}

BENCHMARK(SimulationSpeed)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(Soak)->Iterations(kSoakVisits)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
