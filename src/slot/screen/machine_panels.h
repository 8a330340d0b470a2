#pragma once

#include "slot/loading/slot_loader.h"

// The controllers of two panels that stand on the machine. They look their view up at every call.

namespace slot {

/// Does nothing on a slot without jackpots, or without a panel for them.
class JackpotPanelViewManager final : public IJackpotPanelViewManager {
 public:
  explicit JackpotPanelViewManager(Ref<ISlotLoader> slotLoader) : slotLoader(std::move(slotLoader)) {}

  void SetViewEntity(const SlotViewEntity& entity) override;

 private:
  Ref<ISlotLoader> slotLoader;
};

class IFreeSpinsPanelViewManager : public virtual Object {
 public:
  virtual void UpdateFreeSpinsPanel(int fsCount) = 0;
  /// Completes when the player has had a moment to see it, or the token is cancelled.
  virtual Task<> ShowFreeSpinsPanel(CancellationToken token) = 0;
  virtual void HideFreeSpinsPanel() = 0;
};

class FreeSpinsPanelViewManager final : public IFreeSpinsPanelViewManager {
 public:
  explicit FreeSpinsPanelViewManager(Ref<ISlotLoader> slotLoader) : slotLoader(std::move(slotLoader)) {}

  void UpdateFreeSpinsPanel(int fsCount) override;
  Task<> ShowFreeSpinsPanel(CancellationToken token) override;
  void HideFreeSpinsPanel() override;

 private:
  Ref<ISlotLoader> slotLoader;
};

}  // namespace slot
