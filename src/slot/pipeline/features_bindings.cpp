#include "platform/scene/component_registry.h"
#include "slot/installers.h"
#include "slot/machine/flying_tags.h"
#include "slot/machine/full_reel_wild.h"
#include "slot/machine/lock_animations.h"
#include "slot/machine/progress_bars.h"
#include "slot/machine/respins_panel.h"

namespace slot {

void BindFeatures([[maybe_unused]] Container& container) {}

void RegisterFeatures(ComponentRegistry& registry) {
  registry.Add<LockAnimationView, LockIconsReelViewAnimation, FrozenLockIconsReelViewAnimation,
               FullReelWildAnimationView, ReSpinsPanelView>();
  registry.Add<ProgressBarView, AnimatedProgressBarView, PointsProgressBarView, ProgressBarPoint>();
  registry.Add<FlyingTarget, FlyingTagAnimationView>();
}

}  // namespace slot
