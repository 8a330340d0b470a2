#pragma once

#include <string>
#include <vector>

#include "tools/drive/driver.h"

// What the monkey can tell about the game at one moment.
namespace drive {

/// A control that a finger can reach.
struct Control {
  std::string name;
  std::string path;
  Vec2 point;
};

std::vector<Control> ReachableControls(Driver& driver);

bool IsPopupShowing(Driver& driver);
bool IsLoading(Driver& driver);
bool IsInLobby(Driver& driver);
bool IsRequestOut(Driver& driver);

/// No popup, no loading view and no request.
bool IsCalm(Driver& driver);

uint64_t StoredCoins(Driver& driver);

}  // namespace drive
