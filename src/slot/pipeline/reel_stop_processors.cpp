#include "slot/pipeline/reel_stop_processors.h"

#include "slot/machine/anticipation_view.h"
#include "slot/machine/reel_view.h"

namespace slot {
namespace {

constexpr int kFirstReSpinsAmount = 3;

using Reels = std::vector<Handle<MachineReelView>>;

/// Whether the nearest reel before this one that is not held has stopped.
bool HasItsTurn(const Reels& reels, int index) {
  for (int before = index - 1; before >= 0; --before) {
    if (!reels[before]->IsLocked) return !reels[before]->IsRolling();
  }
  return true;
}

}  // namespace

EntityTask AnticipationReelStopProcessor::ProcessReelStop(Ref<SlotViewEntity> entity, int reelIndex,
                                                          CancellationToken token) {
  skipOnCancel.Dispose();
  skipOnCancel = token.Register([self = RefTo(this)] { self->Skip(); });
  if (token.IsCancelled()) co_return entity;

  const Reels& reels = slotLoader->GetMachineView()->MachineReelViews();
  // A held reel reports while the others still roll, perhaps under the effect.
  if (!reels.at(reelIndex)->IsLocked) slotLoader->GetAnticipationAnimation()->Stop();
  if (std::ranges::none_of(reels, [](const auto& reel) { return reel->IsRolling(); })) skipOnCancel.Dispose();

  if (entity->AnticipationViewEntity && !entity->MachineViewEntity->IsQuickStop) {
    StartNextReel(*entity->AnticipationViewEntity);
  }
  co_return entity;
}

void AnticipationReelStopProcessor::StartNextReel(AnticipationViewEntity& plan) const {
  const Reels& reels = slotLoader->GetMachineView()->MachineReelViews();
  std::vector<int>& planned = plan.AnticipationReelIds;
  if (!plan.IsAvailable() || planned.front() == 0) return;  // no reel stops before the first

  // A reel that is held, or that a long frame let stop early, reports no more: those after it would wait for ever.
  std::erase_if(planned, [&](int index) { return !reels.at(index)->IsRolling(); });
  if (!plan.IsAvailable()) return;
  const int next = planned.front();
  if (!HasItsTurn(reels, next)) return;

  planned.erase(planned.begin());
  for (int waiting : planned) reels[waiting]->UpdateRotatingParams(kKeepRolling, plan.AdditionalReelSpeed);

  const bool hasEffect = std::ranges::count(plan.AvailableAnimationReelIds, next) > 0;
  reels[next]->UpdateRotatingParams(hasEffect ? plan.AdditionalRotatingTime : 0, plan.AdditionalReelSpeed);
  if (!hasEffect) return;
  const auto effect = slotLoader->GetAnticipationAnimation();
  reels[next]->InjectObjectAsChild(effect->GetNode());
  effect->Play(next);
}

void AnticipationReelStopProcessor::Skip() {
  if (const auto effect = slotLoader->GetAnticipationAnimation()) effect->Stop();
  if (const auto machine = slotLoader->GetMachineView()) {
    for (const auto& reel : machine->MachineReelViews()) reel->UpdateRotatingParams(0, 0);
  }
}

EntityTask ReSpinsPanelReelStopProcessor::ProcessReelStop(Ref<SlotViewEntity> entity, int reelIndex,
                                                          CancellationToken) {
  const auto reSpins = entity->GetDecoratorEntity<ReSpinsSlotViewEntity>();
  const auto panel = slotLoader->GetReSpinsPanelView();
  if (reSpins && reSpins->IsReSpins && panel && reelIndex == 0) {
    panel->ShowPanel();
    panel->SetReSpinsAmount(kFirstReSpinsAmount);
  }
  co_return entity;
}

}  // namespace slot
