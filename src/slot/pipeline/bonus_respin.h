#pragma once

#include "slot/loading/slot_loader.h"
#include "slot/pipeline/processor.h"

namespace slot {

class IBonusReSpinAnimationViewManager : public virtual Object {
 public:
  /// Each call moves the anticipation effect to the next of these reels. The call after the last one hides it.
  virtual void Animate(const std::vector<int>& reelIds) = 0;
};

class BonusReSpinAnimationViewManager final : public IBonusReSpinAnimationViewManager {
 public:
  explicit BonusReSpinAnimationViewManager(Ref<ISlotLoader> slotLoader) : slotLoader(std::move(slotLoader)) {}

  void Animate(const std::vector<int>& reelIds) override;

 private:
  Ref<ISlotLoader> slotLoader;
  size_t currentReelIndex = 0;
};

/// Gives the reels that the reply lists a second chance. The entity keeps the spin's own screen, so no step that draws
/// win lines may follow.
class BonusReSpinPostProcessor final : public BaseProcessor, public ISlotSpinPostProcessor {
 public:
  BonusReSpinPostProcessor(Ref<ISlotLoader> slotLoader, Ref<IBonusReSpinAnimationViewManager> animationViewManager,
                           Ref<IFXManager> fxManager);

  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken token) override;

 private:
  static constexpr char RESPIN_SOUND[] = "respin_sound";

  Ref<ISlotLoader> slotLoader;
  Ref<IBonusReSpinAnimationViewManager> animationViewManager;
  Ref<IFXManager> fxManager;
};

}  // namespace slot
