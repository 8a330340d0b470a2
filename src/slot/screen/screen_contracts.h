#pragma once

#include "slot/model/entities.h"

// How the slot screen and the processors reach the bottom panel and the jackpot panel.

namespace slot {

/// Every user gets a manager of its own; all of them drive the one view of the visit.
class IBottomPanelViewManager : public virtual Object {
 public:
  virtual bool IsAutoSpins() const = 0;
  virtual void SetIsAutoSpins(bool isAutoSpins) = 0;

  /// Only the manager on which this was called raises the events.
  virtual Task<> Init(CancellationToken token) = 0;
  virtual void SetViewEntity(const BottomPanelViewEntity& bottomPanelViewEntity) = 0;
  /// Counts from 0.
  virtual void SetWinAmount(uint64_t winAmount) = 0;
  virtual void SetWinAmount(uint64_t oldValue, uint64_t newValue) = 0;
  /// Refreshes the hourly-bonus and missions buttons.
  virtual Task<> UpdateBottomPanelBonuses() = 0;
  virtual void ChangeBetPanelState(bool locked) = 0;
  virtual void ShowMissionsHint() = 0;

  Event<bool> SpinButtonPressed;  // true for a hold, which asks for auto spin
  Event<uint64_t> BetChanged;
  Event<> OnHided;  // the view is being destroyed
};

class IBottomPanelView : public virtual Object {
 public:
  /// The spin button is off while the entity's `IsFreeSpins` is set.
  virtual void SetViewEntity(const BottomPanelViewEntity& entity) = 0;
  virtual bool IsAutoSpins() const = 0;
  virtual void SetIsAutoSpins(bool isAutoSpins) = 0;
  virtual void SetWinAmount(uint64_t winAmount) = 0;
  virtual void SetWinAmount(uint64_t oldValue, uint64_t newValue) = 0;
  /// `availableAt` is in Unix seconds, and `percent` from 0 to 1.
  virtual void SetHourlyView(bool isAvailable, uint64_t availableAt, const std::string& type,
                             const std::string& amountText) = 0;
  virtual void SetMissionView(bool isAvailable, uint64_t availableAt, float percent,
                              const std::string& description) = 0;
  virtual void SetBetPanelState(bool locked) = 0;
  virtual void ShowMissionsHint() = 0;

  Event<uint64_t> BetChanged;
  Event<bool> SpinButtonPressed;
  Event<> CollectHourlyBonus;
  Event<> CollectMissionsBonus;
  Event<> OnHided;
};

class IJackpotPanelViewManager : public virtual Object {
 public:
  virtual void SetViewEntity(const SlotViewEntity& entity) = 0;
};

class INoMoneyPopupViewManager : public virtual Object {
 public:
  /// Completes once the popup is open.
  virtual Task<> ShowPopup(CancellationToken token) = 0;
};

class IPayTableViewManager : public virtual Object {
 public:
  virtual Task<> ShowPopup(CancellationToken token) = 0;
};

}  // namespace slot
