#pragma once

#include "slot/machine/machine_contracts.h"
#include "tests/journeys/journey.h"

namespace journeys {

/// Icon ids row by row, as the backend sends and takes them.
using Rows = std::vector<std::vector<std::string>>;

/// A journey on the slot screen. The backend starts quiet.
///
///     TEST_F(SlotJourney, AWinIsCountedIn) {
///       OpenSlot("Denkaro");
///       const Json spin = Spin("win");
///       WaitForIdle();
///       EXPECT_EQ(ShownIcons(), RowsOf(spin["screenElements"]));
///       WaitForBalance();
///     }
class SlotJourney : public Journey {
 protected:
  static constexpr char kSpinPath[] = "slot/spin";
  static constexpr char kErrorPopup[] = "@SomethingWentWrongView";

  explicit SlotJourney(const DriverOptions& options = {}) : Journey(options) { Backend(R"({"quiet": true})"); }

  /// From the lobby, or from wherever the player is, and whatever their level. Waits until the loading view has gone.
  void OpenSlot(const std::string& name);
  /// Only asks, as a tile does.
  void RequestSlot(const std::string& name);
  void LeaveSlot();
  void CloseError();

  /// Queues the outcome of a spin: names such as "bigWin levelUp", or JSON text (docs/architecture.md).
  void Force(std::string_view outcome);
  /// Taps the spin button and gives the reply's action data, or null if it has none. The reels still roll.
  Json Spin(std::string_view outcome = "");
  /// The same, for the next spin that is posted, however it starts.
  Json WaitForSpin();

  bool IsAnyReelRolling();
  void WaitForReels();
  /// The last spin is over, with all that follows from it: the bets are unlocked.
  bool IsIdle();
  void WaitForIdle(Seconds patience = kPatience);
  /// One tap towards the end of the popup that is open, if there is one.
  void TapThroughPopup();
  /// Taps its way through every popup until then.
  void PlayUntil(const std::function<bool()>& condition, Seconds patience = 120s);
  void PlayUntilIdle(Seconds patience = 120s);
  /// Waits for a bonus game of any kind and plays it to its end. `PlayUntil` plays those that come its way, too.
  void PlayBonusGame();
  bool IsInBonusGame();

  /// On reels that stand, without the locked copies and the wilds that lie over them.
  Rows ShownIcons();
  static Rows RowsOf(const Json& screen) { return FromJson<Rows>(screen); }

  Handle<slot::IMachineView> Machine();

 private:
  Json ActionData(size_t number);
};

}  // namespace journeys
