#pragma once

#include <map>
#include <string>

#include "tools/drive/driver.h"

namespace drive {

/// Holds the game to what it promises whatever the player does. Each check throws `DriveError` when it fails.
class Referee : public virtual Object {
 public:
  Referee(Driver& driver, bool withFaults);

  /// Lets time pass, watching the log and what is alive in the lobby.
  void Watch(Seconds duration);

  /// Closes what is open and waits for the shown balance to be the stored one.
  void CheckBalance();

  /// Closes what is open, goes back to the lobby, opens a slot and completes a spin, within two minutes.
  void CheckNotStuck();

  /// No balance is checked from now until a top panel starts from what the backend holds.
  void ExcuseBalance(const std::string& reason);

  void OnRestart();

  /// How often each check ran, and each excuse applied.
  Json Tally() const;

 private:
  static constexpr Seconds kGlance = 0.1s;
  static constexpr Seconds kPatience = 120s;

  void CheckLog();
  void NoticePurchases();
  void NoticeNewPanel();
  void CheckGrowth();

  /// Until `isDone`: closes popups, and otherwise calls `act`.
  void Strive(std::string_view goal, double deadline, const std::function<bool()>& isDone,
              const std::function<void()>& act = {});
  void TapPopupAway();
  void TapIfReady(std::string_view selector);

  Driver& driver;
  bool withFaults;
  size_t checkedLogLines;
  size_t checkedRequests = 0;
  size_t popupTaps = 0;

  std::string excuse;
  Handle<Component> panel;

  struct Growth {
    uint64_t last = 0;
    int rises = 0;  // in a row
  };
  bool lobbyIsMeasured = false;
  std::map<std::string, Growth> growth;

  std::map<std::string, int> tally;
};

}  // namespace drive
