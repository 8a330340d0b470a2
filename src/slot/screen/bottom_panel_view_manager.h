#pragma once

#include "framework/bus/event_bus.h"
#include "framework/numbers/number_formatter.h"
#include "slot/loading/slot_loader.h"
#include "slot/model/slot_manager.h"

namespace slot {

/// Keeps to the first panel that it finds: once that is gone its calls do nothing, so that what is left of one visit
/// cannot write into the next.
class BottomPanelViewManager final : public IBottomPanelViewManager {
 public:
  BottomPanelViewManager(Ref<ISlotLoader> slotLoader, Ref<ISlotManager> slotManager, Ref<IEventBus> eventBus,
                         Ref<INumberFormatter> numberFormatter);

  bool IsAutoSpins() const override;
  void SetIsAutoSpins(bool isAutoSpins) override;
  Task<> Init(CancellationToken token) override;
  void SetViewEntity(const BottomPanelViewEntity& bottomPanelViewEntity) override;
  void SetWinAmount(uint64_t winAmount) override { SetWinAmount(0, winAmount); }
  void SetWinAmount(uint64_t oldValue, uint64_t newValue) override;
  Task<> UpdateBottomPanelBonuses() override;
  void ChangeBetPanelState(bool locked) override;
  void ShowMissionsHint() override;

 private:
  Handle<IBottomPanelView> View() const;

  /// Whoever serves the request also presents the reward.
  template <class Request>
  Task<> Collect();

  Ref<ISlotLoader> slotLoader;
  Ref<ISlotManager> slotManager;
  Ref<IEventBus> eventBus;
  Ref<INumberFormatter> numberFormatter;
  CancellationToken cancellationToken;
  mutable std::optional<Handle<IBottomPanelView>> bottomPanelView;
};

}  // namespace slot
