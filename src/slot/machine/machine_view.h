#pragma once

#include "slot/machine/reel_view.h"

namespace slot {

/// All the reels together. It asks them to stop at the same moment: their own configs space the stops.
class MachineView final : public Component, public IMachineView {
 public:
  static constexpr char REEL_SPIN_SOUND[] = "reel_spin";

  void Fields(auto& field) { field("machineReelViews", machineReelViews); }
  void Inject(Ref<IFXManager> effects) { fxManager = std::move(effects); }

  const std::vector<Handle<MachineReelView>>& MachineReelViews() const override { return machineReelViews; }
  void SetViewEntity(const Ref<MachineViewEntity>& machineViewEntity) override;
  void DoSpin(bool isFreeSpin, CancellationToken token) override;
  void SetPausedState(bool pause) override;
  Task<> DoStopSpin(Ref<MachineViewEntity> machineViewEntity, Ref<AnticipationViewEntity>,
                    ReelStopCallback reelStopCallback, CancellationToken token) override;
  Task<> DoReSpin(std::vector<int> reelIds, Ref<MachineViewEntity> machineViewEntity, Ref<AnticipationViewEntity>,
                  ReelStopCallback reelStopCallback, CancellationToken token) override;
  void QuickStop() override;
  Task<> Animate() override;
  std::vector<int> RowCounts() const override;

 private:
  std::vector<Handle<MachineReelView>> machineReelViews;
  Ref<IFXManager> fxManager;
  bool needQuickStop = false;
  bool isReSpin = false;  // until the next ordinary spin; re-spins cannot be cut short
};

}  // namespace slot
