#pragma once

#include <map>
#include <string>

#include "tools/drive/driver.h"
#include "tools/drive/monkey/auditor.h"

namespace drive {

/// Holds the game to what it promises whatever the player does. Each check throws `DriveError` when it fails.
class Referee {
 public:
  /// With faults the game may log errors, as long as it has handled them.
  Referee(Driver& driver, bool withFaults);

  /// Lets time pass, watching the log and what is alive in the lobby.
  void Watch(Seconds duration);

  /// Closes what is open and waits for the shown balance to come to rest on what the auditor accepts.
  void CheckBalance();

  /// Closes what is open and completes a spin on the slot that is open, if one is. Then, within two minutes, goes back
  /// to the lobby, opens a slot and completes a spin there; from a lobby that lists no slot, after a fresh start.
  void CheckNotStuck();

  void OnRestart();

  /// How often each check ran, and each exemption was needed.
  const std::map<std::string, int>& Tally() const { return tally; }

 private:
  static constexpr Seconds kGlance = 0.2s;
  static constexpr Seconds kPatience = 120s;
  static constexpr int kSeriesRounds = 5;  // of patience, for a balance while spins go on

  void CheckLog();
  void CheckGrowth();

  int CountSpins() const;
  void CompleteSpin(double deadline);
  void TapTowardsSlot();
  /// Until `isDone`: closes popups, and otherwise calls `act`.
  void Strive(std::string_view goal, double deadline, const std::function<bool()>& isDone,
              const std::function<void()>& act = {});
  void TapPopupAway();
  void TapIfReady(std::string_view selector);

  Driver& driver;
  bool withFaults;
  Auditor auditor;
  size_t checkedLogLines;
  size_t popupTaps = 0;
  size_t tileTaps = 0;

  struct Growth {
    uint64_t last = 0;
    int rises = 0;  // since the last fall
  };
  bool lobbyIsMeasured = false;
  std::map<std::string, Growth> growth;

  std::map<std::string, int> tally;
};

}  // namespace drive
