#pragma once

#include <string>
#include <vector>

#include "core/records/user_data.h"
#include "tools/drive/driver.h"

// What the monkey can tell about the game at one moment.
namespace drive {

/// A control that a finger can reach.
struct Control {
  std::string name;
  std::string path;
  Vec2 point;

  bool IsTile() const { return name.find("Tile") != name.npos; }
};

std::vector<Control> ReachableControls(Driver& driver);

bool IsPopupShowing(Driver& driver);
bool IsLoading(Driver& driver);
bool IsInLobby(Driver& driver);
bool IsRequestOut(Driver& driver);

/// No popup, no loading view and no request.
bool IsCalm(Driver& driver);

/// A top panel that no flow holds and that counts nothing, or none at all.
bool IsPanelCalm(Driver& driver);

/// The spin button says that spins follow one another until it is tapped.
bool IsAutoSpinning(Driver& driver);

/// The reels stand and all that follows from the last spin is over.
bool IsSlotIdle(Driver& driver);

/// The name of the popup on top, or else of the slot or the scene.
std::string PlaceName(Driver& driver);

Ref<const core::UserDataDto> StoredUser(Driver& driver);

}  // namespace drive
