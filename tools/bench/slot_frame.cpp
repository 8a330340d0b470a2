// The frames of rolling reels, in each of the slots: what they cost, and what they allocate.

#include <benchmark/benchmark.h>

#include <numeric>

#include "platform/render/renderer.h"
#include "tools/bench/allocations.h"
#include "tools/bench/draw_calls.h"
#include "tools/bench/measures.h"
#include "tools/bench/slot_player.h"

namespace bench {
namespace {

/// The game in simulation, drawn into a real window.
class WatchedSlots {
 public:
  /// Plays a spin in every slot, after one that puts its pictures into textures. `runFrame` runs each frame of it that
  /// begins with a reel rolling, and is told its number.
  void RollEach(const Json& commandsBeforeSpin, const std::function<void(int)>& runFrame) {
    for (const std::string& name : player.SlotNames()) {
      player.OpenSlot(name);
      Roll([this](int) { RunFrame(); });
      player.Control(commandsBeforeSpin);
      Roll(runFrame);
      player.LeaveSlot();
    }
  }

  void RunFrame() {
    player.Step();
    renderer.Draw(*player.Game().tree);
  }

  Window window{{.title = "casino-bench", .vsync = false}};
  Renderer renderer{window};
  SlotPlayer player;

 private:
  void Roll(const std::function<void(int)>& runFrame) {
    player.Control(Json::Parse(R"({"force": {"spin": "loss"}})"));
    player.Tap("SpinButton");
    player.WaitUntil([&] { return player.CountRollingReels() > 0; }, "the reels to roll");
    for (int frame = 0; player.CountRollingReels() > 0; ++frame) runFrame(frame);
    player.WaitUntil([&] { return player.IsIdle(); }, "the spin to end");
  }
};

double Mean(const std::vector<double>& values) {
  return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

/// The game and the replay take turns frame by frame. The game's frames also pay for recording their calls.
void SlotFrame(benchmark::State& state) {
  WatchedSlots slots;
  DrawCalls calls(slots.window.GetDevice());
  std::vector<double> gameTimes, bareTimes, cpuTimes, callCounts;
  for ([[maybe_unused]] auto iteration : state) {
    slots.RollEach(Json::Object(), [&](int) {
      calls.Clear();
      const double cpuStart = CpuSeconds();
      gameTimes.push_back(Time([&] { slots.RunFrame(); }));
      cpuTimes.push_back((CpuSeconds() - cpuStart) * 1000);
      bareTimes.push_back(Time([&] { calls.Replay(); }));
      callCounts.push_back(calls.Count());
    });
  }
  state.counters["slot_frame_ratio"] = Mean(gameTimes) / Mean(bareTimes);
  state.counters["slot_frame_ms"] = Percentile(gameTimes, 0.99);
  state.counters["slot_frame_median_ms"] = Median(gameTimes);
  state.counters["slot_frame_cpu_ms"] = Median(cpuTimes);
  state.counters["slot_draw_calls"] = Median(callCounts);
}

/// Each step of a spin is a coroutine, which allocates as it begins. Steady are the frames between: the reply is held
/// back, and the count runs from when all reels are at full speed until it is due. The drawing counts too.
/// "spin_allocations" is the sum over all frames of a spin, with the request, the backend and the reply.
void Allocations(benchmark::State& state) {
  constexpr int kStartingFrames = 45;
  constexpr int kSteadyFrames = 125;
  const Json holdReply = Json::Parse(R"({"delay": {"path": "slot/spin", "ms": 3000}})");
  WatchedSlots slots;
  std::vector<double> steady, all;
  for ([[maybe_unused]] auto iteration : state) {
    slots.RollEach(holdReply, [&](int frame) {
      const uint64_t before = CountAllocations();
      slots.RunFrame();
      all.push_back(CountAllocations() - before);
      if (frame >= kStartingFrames && frame < kStartingFrames + kSteadyFrames) steady.push_back(all.back());
    });
  }
  state.counters["steady_allocations"] = Mean(steady);
  state.counters["spin_allocations"] = std::reduce(all.begin(), all.end()) / std::ssize(slots.player.SlotNames());
}

BENCHMARK(SlotFrame)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(Allocations)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
