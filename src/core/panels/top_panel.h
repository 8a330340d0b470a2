#pragma once

#include <cstdint>
#include <string>

#include "core/rewards/rewards.h"

namespace core {

enum class TopPanelSourceType { Lobby, Slot };

/// The top panel: coins, level, piggy bank and the buttons that lead out of a screen. Every user gets a controller of
/// its own. One that has shown no panel drives the panel that it finds on screen at its first use, and only that one.
/// Without a panel, or once it has gone, every operation does nothing: the next panel starts from the stored data.
///
/// The coins move by the amounts below, when each flow presents them. Whenever no flow holds the panel and no count
/// runs, the panel meets the stored balance: so a flow whose reply is stored before its coins are shown holds the
/// panel from before its request until its count-up has begun, by `HoldBalance` or `AddCoinsLater`.
class ITopPanelViewManager : public virtual Object {
 public:
  /// The panel shows the stored user data, and goes with the scene.
  virtual Task<> ShowPanel(TopPanelSourceType sourceType, std::string screenName, CancellationToken token) = 0;

  virtual void SetLevelProgress(const std::string& level, float progress, bool isNewLevel) = 0;

  /// Counts up for a second, even by 0. The coins count from the call on, whether or not it is awaited.
  virtual Task<> AddCoinsAmount(uint64_t coinsToAdd) = 0;
  /// Prizes other than coins, and null entries, add nothing.
  virtual Task<> AddCoinsAmount(const Ref<IReward>& rewardToAdd) = 0;
  virtual Task<> AddCoinsAmount(const Rewards& rewardsToAdd) = 0;

  /// For coins that the backend has just paid and a popup is yet to show: they are added when the guard is run or
  /// dropped, and only to the panel of this moment, since a later one starts with them. It holds that panel until then.
  virtual ScopeExit AddCoinsLater(uint64_t coinsToAdd) = 0;
  /// Keeps the panel of this moment off the stored balance until the guard is run or dropped: for a flow from before
  /// its request, whose reply is stored before the panel is told of its coins.
  virtual ScopeExit HoldBalance() = 0;

  /// At once, and down to 0 at most.
  virtual void RemoveCoinsAmount(uint64_t coinsToRemove) = 0;

  /// The indicator of the daily coins also turns on by itself at `availableAt` (Unix seconds).
  virtual void SetDailyCoinsAnimator(bool isActive, uint64_t availableAt) = 0;
  virtual void UpdatePiggyBankProgress(float progress) = 0;
};

}  // namespace core
