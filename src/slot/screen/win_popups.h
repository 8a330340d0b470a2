#pragma once

#include "slot/model/entities.h"

// The controllers of the popups that celebrate a spin. Each queues its popup, and its task ends when that has closed,
// has failed to open, or the token is cancelled.

namespace slot {

enum class WinType { None, BigWin, HugeWin, EpicWin };

class IWinPopupViewManager : public virtual Object {
 public:
  virtual Task<> ShowPopup(uint64_t coins, WinType winType, CancellationToken token) = 0;
};

class IJackpotPopupViewManager : public virtual Object {
 public:
  /// The popup is the slot's own. `jackpot` is not `None`.
  virtual Task<> ShowPopup(std::string slotName, uint64_t prize, Jackpot jackpot, CancellationToken token) = 0;
};

class IFiveOfAKindViewManager : public virtual Object {
 public:
  virtual Task<> Show(CancellationToken token) = 0;
};

/// Binds the three, and the loaders of the first two.
void BindWinPopups(Container& container);

}  // namespace slot
