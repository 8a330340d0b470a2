/*
 * Connects the special features of the slots in two ways. The processors go into the container
 * under the marker of their stage, and the views they work with on the scene go into the component
 * registry.
 */
#include "platform/scene/component_registry.h"
#include "slot/installers.h"
#include "slot/machine/flying_tags.h"
#include "slot/machine/full_reel_wild.h"
#include "slot/machine/lock_animations.h"
#include "slot/machine/progress_bars.h"
#include "slot/machine/respins_panel.h"
#include "slot/pipeline/bonus_respin.h"
#include "slot/pipeline/respin_chains.h"
#include "slot/pipeline/special_icons.h"
#include "slot/pipeline/wild_locks.h"

namespace slot {

// Binding a step does not switch it on. `BaseProcessor::Init` leaves it off until the stage's
// config names its class, and its order is its place in that config, not its place below.
void BindFeatures(Container& container) {
  // `BonusReSpinPostProcessor` takes this interface in its constructor, so it cannot be made
  // without the binding.
  container.Bind<IBonusReSpinAnimationViewManager, BonusReSpinAnimationViewManager>();

  container.Bind<ISlotEntryProcessor, SlotEntryShowWildIconsReelLockProcessor>();
  container.Bind<ISlotEntryProcessor, AnimateBonusIconsEntryProcessor>();

  container.Bind<ISlotSpinPostProcessor, BonusReSpinPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, ShowWildIconsReelLockPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, HideWildIconsReelLockPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, AnimateBonusIconsPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, UnboxHiddenIconPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, LockedFirstReelReSpinsPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, FlyingTagsPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, FrozenElementsReSpinsPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, ReSpinsProgressBarPostProcessor>();
}

// These are scene components and not steps, so no processor config switches them.
void RegisterFeatures(ComponentRegistry& registry) {
  registry.Add<LockAnimationView, LockIconsReelViewAnimation, FrozenLockIconsReelViewAnimation,
               FullReelWildAnimationView, ReSpinsPanelView>();
  registry.Add<ProgressBarView, AnimatedProgressBarView, PointsProgressBarView, ProgressBarPoint>();
  registry.Add<FlyingTarget, FlyingTagAnimationView>();
}

}  // namespace slot
