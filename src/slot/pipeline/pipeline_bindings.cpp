/*
 * Fills the container with the steps of all five stages, each bound under its stage's marker, and
 * with the provider and the effect manager. Some bindings come from helpers: the pre-spin stage is
 * bound by one, and the payout helper adds post-spin steps and the bonus game's entry step. What
 * is bound here is only the stock from which each stage's config chooses.
 */
#include "platform/di/container.h"
#include "slot/installers.h"
#include "slot/pipeline/bonus_respin.h"
#include "slot/pipeline/entry_processors.h"
#include "slot/pipeline/free_spins_processors.h"
#include "slot/pipeline/processors_provider.h"
#include "slot/pipeline/reel_stop_processors.h"
#include "slot/pipeline/respin_chains.h"
#include "slot/pipeline/special_icons.h"
#include "slot/pipeline/spin_steps.h"
#include "slot/pipeline/wild_locks.h"
#include "slot/pipeline/win_line_processors.h"
#include "slot/pipeline/win_popup_processors.h"

namespace slot {

// The sequence of these lines is not the order of play. `Init` takes the order from the config, so
// a step named third in its stage's list gets order 2 wherever it is bound here.
void BindPipeline(Container& container) {
  container.Bind<ISpinProcessorsProvider, SpinProcessorsProvider>();
  container.Bind<IBonusReSpinAnimationViewManager, BonusReSpinAnimationViewManager>();

  container.Bind<ISlotEntryProcessor, WinEntryProcessor>();
  container.Bind<ISlotEntryProcessor, SoundEntryProcessor>();
  container.Bind<ISlotEntryProcessor, SlotEntryFreeSpinsStartPopupPreProcessor>();
  container.Bind<ISlotEntryProcessor, StartHintsEntryProcessor>();
  container.Bind<ISlotEntryProcessor, SlotEntryShowWildIconsReelLockProcessor>();
  container.Bind<ISlotEntryProcessor, AnimateBonusIconsEntryProcessor>();
  // This class inherits the post-spin marker from its base as well. It is the interface named in
  // the binding that puts it into the entry stage.
  container.Bind<ISlotEntryProcessor, ChangeFreeSpinsDecorSlotEntryProcessor>();

  BindPreSpinProcessors(container);

  // Has no marker of its own, because `ISlotSpinProcessor` is both the common contract and the
  // marker of the spin stage.
  container.Bind<ISlotSpinProcessor, FreeSpinsPanelProcessor>();
  BindSpinStageProcessors(container);

  container.Bind<IReelStopSlotProcessor, AnticipationReelStopProcessor>();
  container.Bind<IReelStopSlotProcessor, ReSpinsPanelReelStopProcessor>();

  // `BetPanelAvailabilityPostProcessor` is among these and must run last, which the config's list
  // has to provide.
  BindPayoutProcessors(container);
  container.Bind<ISlotSpinPostProcessor, AllWinLinesPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, OneByOneWinLinePostProcessor>();
  container.Bind<ISlotSpinPostProcessor, FreeSpinsEndPopupPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, FreeSpinsStartPopupPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, WinPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, FiveOfAKindPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, JackpotPopupPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, BonusReSpinPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, ShowWildIconsReelLockPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, HideWildIconsReelLockPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, AnimateBonusIconsPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, UnboxHiddenIconPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, LockedFirstReelReSpinsPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, FlyingTagsPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, ChangeFreeSpinsDecorPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, FrozenElementsReSpinsPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, ReSpinsProgressBarPostProcessor>();
}

}  // namespace slot
