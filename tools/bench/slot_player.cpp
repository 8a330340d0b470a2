/*
 * Plays slots as a person would, on top of the driver: a slot is opened by an event, and frames
 * then run until the screen takes taps. Spins are counted by the requests that went out, not by
 * what the reels show. AutoSpin takes those records away as it counts them, so whoever wants to
 * read the driver's log, sounds or requests has to do so before calling it.
 */
#include "tools/bench/slot_player.h"

#include "contracts/slot/messages.h"
#include "core/storage/session_storage.h"
#include "framework/popups/popup_view.h"
#include "platform/ui/button.h"
#include "slot/machine/machine_contracts.h"
#include "slot/machine/reel_view.h"
#include "slot/screen/spin_button_view.h"

namespace bench {
namespace {

constexpr Seconds kLongestSpin = 600s;

// Returns a copy of the list, so callers can loop over it while the stored user data changes.
auto Games(Engine& engine) {
  return engine.container->Resolve<core::ISessionStorage<core::UserDataDto>>()->DataOrEmpty()->games.games;
}

}  // namespace

// Neither command is one that ControlOutside knows, so both go to the backend in this process,
// which the player therefore needs. They come before the wait because the wait is what starts the
// game.
SlotPlayer::SlotPlayer() {
  Control(Json::Parse(R"({"quiet": true, "player": {"level": 50, "coins": 900000000000}})"));
  WaitTappable("DenkaroTile");
}

std::vector<std::string> SlotPlayer::SlotNames() {
  std::vector<std::string> names;
  for (const core::GameDto& game : Games(Game())) names.push_back(game.name);
  return names;
}

// The name has to be one that SlotNames returns, as the result of the search is dereferenced
// directly.
void SlotPlayer::OpenSlot(const std::string& name) {
  const auto games = Games(Game());
  const contracts::SlotIdentificationsData slot{name, std::ranges::find(games, name, &core::GameDto::name)->id};
  Game().container->Resolve<core::IEventBus>()->Fire(contracts::OnSlotShouldBeOpenSignal{slot});
  WaitTappable("SpinButton");
}

void SlotPlayer::LeaveSlot() {
  WaitTappable("@TopPanelView/Bar/Back");
  Tap("@TopPanelView/Bar/Back");
  WaitTappable("HourlyButton");
}

// Each pass ends with a step of one second, also after `continue`. Popups are dealt with first;
// then the button is held until enough spins went out, and tapped once to end the auto spin. The
// result can exceed `count`, since spins go on until that tap works: asked for 10, it may answer
// 11.
int SlotPlayer::AutoSpin(int count) {
  int spins = 0;
  for (double lastSpin = Time();; Step(1s)) {
    if (const int posted = ForgetRecords()) {
      spins += posted;
      lastSpin = Time();
      if (spins < count) continue;
    }
    // Measured in the driver's time since the last counted spin, so winding down after the final
    // one has the same limit.
    if (Time() - lastSpin > kLongestSpin.count()) throw DriveError("The auto spin is stuck\n" + Story());
    if (TapInPopup()) continue;
    if (spins < count) {
      if (CountRollingReels() == 0 && IsIdle()) Hold("SpinButton", 1600ms);
    } else if (IsIdle()) {
      return spins;
    } else if (Game().tree->FindComponent<slot::SpinButtonView>()->IsAutoSpins() && IsTappable("SpinButton")) {
      Tap("SpinButton");
    }
  }
}

int SlotPlayer::ForgetRecords() {
  log.clear();
  sounds.clear();
  return std::ranges::count_if(std::exchange(network->requests, {}),
                               [](const Ref<SentRequest>& request) { return PathMatches(request->path, "slot/spin"); });
}

bool SlotPlayer::TapInPopup() {
  if (!Game().tree->FindComponent<core::PopupViewBase>()) return false;
  const ScreenInspector screen(*Game().tree);
  std::vector<Vec2> points;
  for (const Handle<Node>& node : screen.GetVisibleNodes()) {
    if (node->GetComponentInParent<core::PopupViewBase>() && screen.IsTappable(*node)) {
      points.push_back(*screen.FindTapPoint(*node));
    }
  }
  // A popup with nothing to tap yet, such as one still moving in, leaves the pass to the caller's
  // other checks.
  if (points.empty()) return false;
  HoldAt(points[whim.Range(0, static_cast<int>(points.size()))], kFrame);
  return true;
}

int SlotPlayer::CountRollingReels() {
  return std::ranges::count_if(Game().tree->FindComponent<slot::IMachineView>()->MachineReelViews(),
                               [](const auto& reel) { return reel->IsRolling(); });
}

}  // namespace bench
