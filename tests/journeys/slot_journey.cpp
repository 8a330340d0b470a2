/*
 * Lets a test play slots as a user would: open one, order an outcome, spin, get through popups and
 * bonus games, and read the icons. Spin orders the outcome, notes how many spin requests have gone
 * out, presses the button and returns the data of the next reply. WaitUntil only lets time pass,
 * while PlayUntil also taps whatever stands in the way. A round counts as over when a bet button
 * answers again.
 */
#include "tests/journeys/slot_journey.h"

#include "contracts/slot/messages.h"
#include "core/storage/session_storage.h"
#include "framework/popups/popup_view.h"
#include "platform/ui/button.h"
#include "slot/machine/icon_view.h"
#include "slot/machine/reel_view.h"

namespace journeys {
namespace {

// TapThroughPopup takes the first tappable entry, and IsInBonusGame asks whether one is visible. A
// bonus screen not listed here would be handled as a plain popup and perhaps closed instead of
// played.
constexpr std::string_view kBonusGameMoves[] = {"@PickBonusGameView/Frame/Item0",
                                                "@PickBonusGameWinView/Frame/Ok",
                                                "@PickMultiplierBonusGameView/Frame/Item0",
                                                "@PickMultiplierBonusWinView/Frame/Ok",
                                                "@SpinTheWheelIntroView/Frame/Ok",
                                                "@SpinTheWheelView/Frame/Blue",
                                                "@SpinTheWheelWinView/Frame/Ok"};

}  // namespace

void SlotJourney::RequestSlot(const std::string& name) {
  const auto userData = Resolve<core::ISessionStorage<core::UserDataDto>>()->DataOrEmpty();
  const auto& games = userData->games.games;
  const auto game = std::ranges::find(games, name, &core::GameDto::name);
  // A name that the player's games don't contain is still requested, with the id "unknown".
  const contracts::SlotIdentificationsData slot{name, game == games.end() ? "unknown" : game->id};
  Resolve<core::IEventBus>()->Fire(contracts::OnSlotShouldBeOpenSignal{slot});
}

void SlotJourney::OpenSlot(const std::string& name) {
  if (!IsRunning()) StartInLobby();
  // When one slot opens from another, the scene name is the same before and after. Waiting for the
  // old machine to vanish keeps the old scene from passing as the new one. From the lobby the
  // handle is empty and the wait ends at once.
  const auto former = Machine();
  RequestSlot(name);
  WaitUntil([&] { return !former; }, "the former slot to go");
  WaitForScene("SlotScene");
}

void SlotJourney::LeaveSlot() {
  Tap("@TopPanelView/Bar/Back");
  WaitForScene("LobbyScene");
}

void SlotJourney::CloseError() {
  Wait(kErrorPopup);
  Step(500ms);  // it springs in
  Tap(std::string(kErrorPopup) + "/Frame/Close");
  WaitGone(kErrorPopup);
}

void SlotJourney::Force(std::string_view outcome) {
  // Text that starts with a brace is parsed as a detailed order, such as a screen; anything else
  // is sent as the name of an outcome.
  const Json order = outcome.starts_with('{') ? Json::Parse(outcome) : Json(outcome);
  Control(Json::Object({{"force", Json::Object({{"spin", order}})}}));
}

Json SlotJourney::Spin(std::string_view outcome) {
  if (!outcome.empty()) Force(outcome);
  WaitTappable("SpinButton");
  // Counted before the press, so that the request which the press sends is the one waited for.
  const size_t posted = Requests(kSpinPath).size();
  TapNow("SpinButton");
  return ActionData(posted + 1);
}

Json SlotJourney::WaitForSpin() {
  return ActionData(Requests(kSpinPath).size() + 1);
}

Json SlotJourney::ActionData(size_t number) {
  const SentRequest request = WaitForRequest(kSpinPath, number);
  Step();
  try {
    return request.Reply()["data"]["actionData"];
  } catch (const JsonError&) {
    // A reply without this data gives null instead of ending the test, so spins that are meant to
    // fail can be played too.
    return nullptr;
  }
}

Handle<slot::IMachineView> SlotJourney::Machine() {
  return Game().tree->FindComponent<slot::IMachineView>();
}

bool SlotJourney::IsAnyReelRolling() {
  return std::ranges::any_of(Machine()->MachineReelViews(), [](const auto& reel) { return reel->IsRolling(); });
}

void SlotJourney::WaitForReels() {
  WaitUntil([&] { return !IsAnyReelRolling(); }, "the reels to stop");
}

bool SlotJourney::IsIdle() {
  // At either end of the bet list one of the two is dead, so one live button is enough. With fewer
  // than two bets both stay dead and this never turns true.
  return IsTappable("BetPlus") || IsTappable("BetMinus");
}

void SlotJourney::WaitForIdle(Seconds patience) {
  WaitUntil([&] { return IsIdle(); }, "the spin to end", patience);
}

void SlotJourney::PlayUntilIdle(Seconds patience) {
  PlayUntil([&] { return IsIdle(); }, patience);
}

void SlotJourney::PlayUntil(const std::function<bool()>& condition, Seconds patience) {
  const double deadline = Time() + patience.count();
  while (!condition()) {
    // The condition is tested first, so a goal reached on the last step still counts.
    if (Time() > deadline) throw DriveError("Played in vain");
    TapThroughPopup();
    Step(250ms);
  }
}

void SlotJourney::PlayBonusGame() {
  WaitUntil([&] { return IsInBonusGame(); }, "a bonus game");
  PlayUntil([&] { return !IsInBonusGame(); });
}

bool SlotJourney::IsInBonusGame() {
  return std::ranges::any_of(kBonusGameMoves, [&](std::string_view move) { return IsVisible(move); });
}

// By its way out if it shows one, and otherwise by its first button. A bonus game is played, not left.
void SlotJourney::TapThroughPopup() {
  for (const std::string_view move : kBonusGameMoves) {
    if (IsTappable(move)) return TapNow(move);
  }
  const auto popup = Game().tree->FindComponent<core::PopupViewBase>();
  if (!popup) return;
  std::string chosen;
  for (const auto& button : popup->GetNode().GetComponentsInChildren<ui::Button>()) {
    const std::string path = button->GetNode().GetPath();
    // Several nodes can share a path, so each match is tried by its number, counted from 1.
    const size_t matches = FindAll(path).size();
    for (size_t number = 1; number <= matches; ++number) {
      const std::string selector = path + "#" + std::to_string(number);
      // The first tappable button is kept until a tappable Close or Ok replaces it. Of several
      // such, the last one wins.
      const bool isBetter = chosen.empty() || path.ends_with("/Close") || path.ends_with("/Ok");
      if (isBetter && IsTappable(selector)) chosen = selector;
    }
  }
  if (!chosen.empty()) TapNow(chosen);
}

Rows SlotJourney::ShownIcons() {
  Rows rows;
  for (const auto& reel : Machine()->MachineReelViews()) {
    rows.resize(reel->RowCount());
    // Reels are columns, but the result is ordered by rows like the reply, so [1][2] is row 1 of
    // reel 2.
    for (int row = 0; row < reel->RowCount(); ++row) rows[row].push_back(reel->IconAt(row)->Id);
  }
  return rows;
}

}  // namespace journeys
