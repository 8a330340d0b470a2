/*
 * Makes the reel machine known to the slot: one function binds the factory of icon views, the
 * other adds the view components to the registry by type. The animator and the icon containers of
 * a reel are not in the list, because MachineReelView adds them in code when it is created.
 */
#include "platform/scene/component_registry.h"
#include "slot/installers.h"
#include "slot/machine/anticipation_view.h"
#include "slot/machine/decor_views.h"
#include "slot/machine/flying_tags.h"
#include "slot/machine/free_spins_panel_view.h"
#include "slot/machine/full_reel_wild.h"
#include "slot/machine/icon_pools.h"
#include "slot/machine/icon_view.h"
#include "slot/machine/jackpot_panel_view.h"
#include "slot/machine/lock_animations.h"
#include "slot/machine/machine_view.h"
#include "slot/machine/progress_bars.h"
#include "slot/machine/respins_panel.h"
#include "slot/machine/win_line_view.h"

namespace slot {

void BindMachine(Container& container) {
  // MachineReelView::Inject resolves this interface, so the binding must be there before a reel is
  // injected. Icons drawn for a reel must go back to the factory they came from.
  container.Bind<IReelIconViewsFactory, ReelIconViewsFactory>().Shared();
}

void RegisterMachine(ComponentRegistry& registry) {
  registry.Add<MachineView, MachineReelView, IconsReplacerMachineReelView>();
  registry
      .Add<MachineReelIconView, TaggedMachineReelIconView, MachineReelIconViewAnimationSequence, WinIconAnimation>();
  registry.Add<AnticipationAnimationView, WinLineFromAlphaViewAnimation, FullReelWildAnimationView>();
  registry.Add<LockAnimationView, LockIconsReelViewAnimation, FrozenLockIconsReelViewAnimation>();
  registry.Add<JackpotPanelView, MachineFreeSpinsPanelView, ReSpinsPanelView>();
  registry.Add<ProgressBarView, AnimatedProgressBarView, PointsProgressBarView, ProgressBarPoint>();
  registry.Add<FlyingTarget, FlyingTagAnimationView, BackgroundSlotDecorView, ProgressBarByBetDecorView>();
}

}  // namespace slot
