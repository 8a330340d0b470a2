/*
 * Spins the reels that the entity lists once more and walks a single anticipation effect across
 * them. The processor makes the first `Animate` call itself and hands `DoReSpin` a callback for
 * the later ones. The manager's own index ties these calls together.
 */
#include "slot/pipeline/bonus_respin.h"

#include "slot/machine/anticipation_view.h"
#include "slot/machine/reel_view.h"

namespace slot {

void BonusReSpinAnimationViewManager::Animate(const std::vector<int>& reelIds) {
  const auto effect = slotLoader->GetAnticipationAnimation();
  effect->Stop();
  // With reels {1, 3} the first call plays on 1 and the second on 3. The third only stops the
  // effect and resets the index, so that the next re-spin begins at the first reel again.
  if (currentReelIndex >= reelIds.size()) {
    currentReelIndex = 0;
    return;
  }
  const int reel = reelIds[currentReelIndex++];
  slotLoader->GetMachineView()->MachineReelViews().at(reel)->InjectObjectAsChild(effect->GetNode());
  effect->PlayWithoutEvents();
}

BonusReSpinPostProcessor::BonusReSpinPostProcessor(Ref<ISlotLoader> slotLoader,
                                                   Ref<IBonusReSpinAnimationViewManager> animationViewManager,
                                                   Ref<IFXManager> fxManager)
    : slotLoader(std::move(slotLoader)),
      animationViewManager(std::move(animationViewManager)),
      fxManager(std::move(fxManager)) {}

EntityTask BonusReSpinPostProcessor::Process(Ref<SlotViewEntity> entity, CancellationToken token) {
  const auto bonus = entity->GetDecoratorEntity<BonusReSpinViewEntity>();
  if (!bonus || !bonus->IsBonusReSpin) co_return entity;

  const CancellationSource sounding = CancellationSource::Linked({token});
  // Runs on every way out, also when the await throws, so the loop ends with the re-spin and not
  // just with the visit.
  const ScopeExit stopSound([&] { sounding.Cancel(); });
  fxManager->PlayLoop(RESPIN_SOUND, sounding.Token());

  // The callback's argument is ignored, since the manager counts the reels itself.
  const auto moveEffect = [effect = animationViewManager, bonus](int) { effect->Animate(bonus->BonusReSpinReelIds); };
  animationViewManager->Animate(bonus->BonusReSpinReelIds);
  co_await slotLoader->GetMachineView()
      ->DoReSpin(bonus->BonusReSpinReelIds, bonus->BonusReSpinMachineViewEntity, nullptr, moveEffect, token)
      .Until(token);
  co_return entity;
}

}  // namespace slot
