#pragma once

#include "slot/loading/slot_loader.h"
#include "slot/pipeline/processor.h"

namespace slot {

/// Carries out the anticipation that the spin stage planned: one planned reel after another rolls longer, under the
/// effect, while those after it wait for their turn.
class AnticipationReelStopProcessor final : public BaseProcessor, public IReelStopSlotProcessor {
 public:
  explicit AnticipationReelStopProcessor(Ref<ISlotLoader> slotLoader) : slotLoader(std::move(slotLoader)) {}

  EntityTask ProcessReelStop(Ref<SlotViewEntity> entity, int reelIndex, CancellationToken token) override;
  void Skip() override;

 private:
  void StartNextReel(AnticipationViewEntity& plan) const;

  Ref<ISlotLoader> slotLoader;
  CancellationRegistration skipOnCancel;
};

/// Shows the re-spins panel as the first reel of a spin with re-spins stops.
class ReSpinsPanelReelStopProcessor final : public BaseProcessor, public IReelStopSlotProcessor {
 public:
  explicit ReSpinsPanelReelStopProcessor(Ref<ISlotLoader> slotLoader) : slotLoader(std::move(slotLoader)) {}

  EntityTask ProcessReelStop(Ref<SlotViewEntity> entity, int reelIndex, CancellationToken token) override;

 private:
  Ref<ISlotLoader> slotLoader;
};

}  // namespace slot
