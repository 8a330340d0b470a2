#pragma once

#include "slot/loading/asset_loaders.h"
#include "slot/loading/slot_loader.h"
#include "slot/pipeline/processor.h"

// What hidden, bonus and tagged icons do once the reels stand.

namespace slot {

/// Opens all boxes at once. The entity's screen then holds the revealed icon, for the win lines to find.
class UnboxHiddenIconPostProcessor final : public BaseProcessor, public ISlotSpinPostProcessor {
 public:
  explicit UnboxHiddenIconPostProcessor(Ref<ISlotLoader> slotLoader) : slotLoader(std::move(slotLoader)) {}

  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken token) override;

 private:
  Ref<ISlotLoader> slotLoader;
};

/// Announces the bonus game: while the bar is full, the bonus icons play.
class AnimateBonusIconsPostProcessor : public BaseProcessor, public ISlotSpinPostProcessor {
 public:
  bool IsAvailable(const SlotViewEntity& entity) const override { return available && entity.IsBonusGameAvailable(); }
  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken token) override;
};

class AnimateBonusIconsEntryProcessor final : public AnimateBonusIconsPostProcessor, public ISlotEntryProcessor {};

/// Sends the active tags from their icons to the machine's target, all together.
class FlyingTagsPostProcessor final : public BaseProcessor, public ISlotSpinPostProcessor {
 public:
  FlyingTagsPostProcessor(Ref<ISlotLoader> slotLoader, Ref<IFlyingTagAnimationLoader> flyingTagAnimationLoader,
                          Ref<ITaggedIconIdsConfigLoader> taggedIconIdsConfigLoader,
                          Ref<ISceneObjectHelper> sceneObjectHelper);

  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken token) override;

 private:
  Ref<ISlotLoader> slotLoader;
  Ref<IFlyingTagAnimationLoader> flyingTagAnimationLoader;
  Ref<ITaggedIconIdsConfigLoader> taggedIconIdsConfigLoader;
  Ref<ISceneObjectHelper> sceneObjectHelper;
};

}  // namespace slot
