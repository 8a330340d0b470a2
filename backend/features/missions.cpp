/*
 * Runs a daily list of four missions that spins advance and the player collects in order. The
 * state holds how many were collected, the progress of the current one and the time at which the
 * list ends. `AfterSpin` adds to the progress, `Collect` pays and moves on, and `Refresh` starts a
 * new list after midnight unless a finished mission still waits.
 */
#include <algorithm>
#include <array>

#include "backend/features/gifts.h"

namespace backend {
namespace {

struct Mission {
  const char* title;  // "|" breaks the line
  uint64_t goal;
  uint64_t coins;
  // Tells how much one spin adds. A plain function pointer is enough, as the lambdas capture
  // nothing, and it lets the table be `constexpr`.
  uint64_t (*progressBy)(const SpinReport&);
};

constexpr std::array kMissions{
    Mission{"Spin the reels|15 times", 15, 20'000, [](const SpinReport&) -> uint64_t { return 1; }},
    Mission{"Land 10|winning spins", 10, 35'000, [](const SpinReport& spin) -> uint64_t { return spin.win > 0; }},
    Mission{"Win 5x your bet|3 times", 3, 60'000,
            [](const SpinReport& spin) -> uint64_t { return spin.win >= 5 * spin.bet; }},
    Mission{"Play 10|free spins", 10, 100'000, [](const SpinReport& spin) -> uint64_t { return spin.isFree; }},
};

/// Four missions a day (UTC), one after another: the next begins when the last has been collected.
class Missions : public Feature {
 public:
  Missions() : Feature("missions") {}

  Json NewState(Call& call) override { return {{"endAt", call.Midnight()}, {"collected", 0}, {"progress", 0}}; }

  void AddRoutes(Routes& routes) override {
    routes["games-slots/user/collect-mission-bonus"] = [this](Call& call) { return Collect(call); };
  }

  /// A finished mission waits for its collect, also past midnight: the player may be looking at its button.
  void Refresh(Call& call) override {
    if (call.now >= State(call).at("endAt") && !IsReady(call)) State(call) = NewState(call);
  }

  void WriteUserData(Call& call, Json& userData) override {
    Json list = Json::array();
    for (size_t index = 0; index < kMissions.size(); ++index) list.push_back(Record(call, index));
    userData["missions"] = {{"endAt", call.Midnight()}, {"list", std::move(list)}};
  }

  void AfterSpin(Call& call, const SpinReport& spin) override {
    // After the fourth collect the index is 4, past the end of the table, so spins no longer
    // count.
    if (Current(call) < kMissions.size()) {
      // May run past the goal while the mission waits; `Record` caps what is shown, and `Collect`
      // drops the surplus.
      State(call)["progress"] = Progress(call) + kMissions[Current(call)].progressBy(spin);
    }
  }

 private:
  size_t Current(Call& call) const { return State(call).at("collected"); }
  uint64_t Progress(Call& call) const { return State(call).at("progress"); }

  bool IsReady(Call& call) const {
    // The bound is checked first because the second half indexes the table.
    return Current(call) < kMissions.size() && Progress(call) >= kMissions[Current(call)].goal;
  }

  const char* Status(Call& call, size_t index) const {
    if (index == Current(call)) return IsReady(call) ? "to_collect" : "active";
    return index < Current(call) ? "done" : "pending";
  }

  Json Record(Call& call, size_t index) const {
    const Mission& mission = kMissions[index];
    // Only the current mission has progress, so finished and pending ones both show 0. With 7 of
    // 15 spins the record reads "7 / 15" and 46 percent.
    const uint64_t progress = index == Current(call) ? std::min(Progress(call), mission.goal) : 0;
    return {{"title", mission.title},
            {"amount", ScaleToLevel(call, mission.coins)},
            {"progressTitle", std::to_string(progress) + " / " + std::to_string(mission.goal)},
            {"progressPercent", progress * 100 / mission.goal},
            {"status", Status(call, index)}};
  }

  Answer Collect(Call& call) {
    if (IsOff(call) || !IsReady(call)) return RefuseCoins(call, "mission");
    // Taken before the index moves on, or the next mission's coins would be paid.
    const uint64_t coins = ScaleToLevel(call, kMissions[Current(call)].coins);
    State(call)["collected"] = Current(call) + 1;
    State(call)["progress"] = 0;
    // If midnight has passed, only the waiting mission held the old list back. With that
    // collected, the new list begins in this same request.
    Refresh(call);
    return PayCoins(call, coins, "mission");
  }
};

}  // namespace

std::unique_ptr<Feature> MakeMissions() {
  return std::make_unique<Missions>();
}

}  // namespace backend
