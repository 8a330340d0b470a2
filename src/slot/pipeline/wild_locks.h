#pragma once

#include "slot/loading/asset_loaders.h"
#include "slot/loading/slot_loader.h"
#include "slot/pipeline/processor.h"

// During free spins a wild grows over its reel and holds it to the end of the series. Three held reels become one
// full-size wild, which always stands on the middle reel: such a slot's strips keep wilds to the three inner reels.

namespace slot {

/// What the two processors that hold reels share.
class WildReelLockProcessor : public BaseProcessor {
 public:
  WildReelLockProcessor(Ref<ISceneObjectHelper> sceneObjectHelper, Ref<ISlotLoader> slotLoader,
                        Ref<IExpandedWildLoader> wildLoader);

 protected:
  /// Comes first in every run: the full-size wild plays once for as long as three reels are held.
  void RearmFullSizeWild();
  bool IsFullSizeWildDue() const;

  /// Holds every free reel that shows a wild, and gives the wilds' shows, which are still running.
  Task<std::vector<Task<>>> ExpandWilds(Ref<SlotViewEntity> entity, CancellationToken token);
  Task<> PlayFullSizeWild(std::string slotName, CancellationToken token);

 private:
  bool HoldsThreeReels() const;

  Ref<ISceneObjectHelper> sceneObjectHelper;
  Ref<ISlotLoader> slotLoader;
  Ref<IExpandedWildLoader> wildLoader;
  bool bigWildAnimationPlayed = false;
};

class ShowWildIconsReelLockPostProcessor final : public WildReelLockProcessor, public ISlotSpinPostProcessor {
 public:
  using WildReelLockProcessor::WildReelLockProcessor;

  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken token) override;
};

/// Puts the wilds back for a player who returns in the middle of a series.
class SlotEntryShowWildIconsReelLockProcessor final : public WildReelLockProcessor, public ISlotEntryProcessor {
 public:
  using WildReelLockProcessor::WildReelLockProcessor;

  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken token) override;
};

/// Frees the reels after the last free spin. Their wilds stay in view, and roll away with the next spin.
class HideWildIconsReelLockPostProcessor final : public BaseProcessor, public ISlotSpinPostProcessor {
 public:
  explicit HideWildIconsReelLockPostProcessor(Ref<ISlotLoader> slotLoader) : slotLoader(std::move(slotLoader)) {}

  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken token) override;

 private:
  Ref<ISlotLoader> slotLoader;
};

}  // namespace slot
