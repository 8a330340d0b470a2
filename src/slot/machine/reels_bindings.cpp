/*
 * Ties the reel code into the slot: one function binds its factory and stage processors to their
 * interfaces, the other registers its component classes.
 */
#include "platform/scene/component_registry.h"
#include "slot/installers.h"
#include "slot/machine/anticipation_view.h"
#include "slot/machine/icon_pools.h"
#include "slot/machine/icon_view.h"
#include "slot/machine/jackpot_panel_view.h"
#include "slot/machine/machine_view.h"
#include "slot/machine/win_line_view.h"
#include "slot/pipeline/reel_stop_processors.h"
#include "slot/pipeline/win_line_processors.h"

namespace slot {

void BindReels(Container& container) {
  container.Bind<IReelIconViewsFactory, ReelIconViewsFactory>().Shared();
  // Both classes stand under one interface. Which processors run in a stage, and in what order, is
  // up to `SlotProcessorsConfig`, which names them by class, so a renamed class needs its configs
  // changed too.
  container.Bind<ISlotSpinPostProcessor, AllWinLinesPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, OneByOneWinLinePostProcessor>();
  container.Bind<IReelStopSlotProcessor, AnticipationReelStopProcessor>();
  container.Bind<IReelStopSlotProcessor, ReSpinsPanelReelStopProcessor>();
}

void RegisterReels(ComponentRegistry& registry) {
  registry.Add<MachineView, MachineReelView, IconsReplacerMachineReelView, MachineReelIconView,
               TaggedMachineReelIconView, MachineReelIconViewAnimationSequence, WinIconAnimation,
               AnticipationAnimationView, WinLineFromAlphaViewAnimation, JackpotPanelView>();
}

}  // namespace slot
