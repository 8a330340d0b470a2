/*
 * Plays the re-spins that follow a landed spin: lock the cells that stay, roll the rest onto the
 * next screen, repeat, then unlock. The base class does the locking, rolling and unlocking on the
 * machine's reel views, and each chain supplies the test for what stays. Screen 0 is the one the
 * spin itself landed on, so both loops start at 1. The IsLocked flags on the reels carry the state
 * from one step to the next, and a scope guard covers the chain until its own unlocking takes
 * over.
 */
#include "slot/pipeline/respin_chains.h"

#include <algorithm>

#include "platform/async/when_all.h"
#include "slot/machine/anticipation_view.h"
#include "slot/machine/reel_view.h"

namespace slot {
namespace {

constexpr char kLockSound[] = "lock_sound";
constexpr char kUnlockSound[] = "unlock_sound";
constexpr Seconds kPauseAfterReSpin = 1s;

}  // namespace

// Only ever sets IsLocked and never clears it, so a reel once locked stays so until an unlock
// step. The work is done during the call, before the returned animation is awaited, which is why
// the references need not outlive it.
ReSpinChainProcessor::LockStep ReSpinChainProcessor::LockCells(const MachineViewEntity& screen, const CellTest& sticks,
                                                               const CancellationToken& token) {
  size_t total = 0;
  std::vector<Task<>> locks;
  for (size_t reel = 0; reel < screen.Reels.size(); ++reel) {
    // A copy, because the erase below must not take icons out of the screen.
    IconEntities targets = screen.Reels[reel]->Icons;
    // Nothing erased means that every icon stays. Of three icons, two that stick leave one erased
    // and the reel rolls on; three that stick leave none erased and the whole reel is held.
    if (std::erase_if(targets, [&](const auto& icon) { return !sticks(reel, *icon); }) == 0) {
      Reels()[reel]->IsLocked = true;
    }
    total += targets.size();
    if (!targets.empty()) locks.push_back(Reels()[reel]->LockIcons(std::move(targets), token));
  }
  return {total, WhenAll(std::move(locks))};
}

// A coroutine, so the screen, the callback and the token come by value and live in its frame
// across the waits.
Task<> ReSpinChainProcessor::ReSpin(Ref<MachineViewEntity> screen, ReelStopCallback onReelStop,
                                    CancellationToken token) {
  // Held reels are named as well; what keeps them is their lock, not this list. The ids presume a
  // machine of five reels.
  const std::vector<int> reelIds{0, 1, 2, 3, 4};
  co_await slotLoader->GetMachineView()->DoReSpin(reelIds, screen, nullptr, onReelStop, token).Until(token);
  co_await Delay(kPauseAfterReSpin, token);
}

// Not a coroutine itself: the flags are cleared and the unlocks requested during the call, even if
// the caller detaches the task.
Task<> ReSpinChainProcessor::UnlockAll(CancellationToken token) {
  std::vector<Task<>> unlocks;
  for (const auto& reel : Reels()) {
    reel->IsLocked = false;
    unlocks.push_back(reel->UnlockIcons(token));
  }
  return WhenAll(std::move(unlocks));
}

// The guard runs as a scope closes, where nothing can be awaited, so the unlocking is detached.
// After a cancel, or once the machine view is gone, it leaves the reels alone.
ScopeExit ReSpinChainProcessor::UnlockOnFailure(const CancellationToken& token) {
  return ScopeExit([this, token] {
    if (!token.IsCancelled() && slotLoader->GetMachineView()) UnlockAll(token).Detach();
  });
}

EntityTask LockedFirstReelReSpinsPostProcessor::Process(Ref<SlotViewEntity> entity, CancellationToken token) {
  const auto chain = entity->GetDecoratorEntity<ReSpinsSlotViewEntity>();
  if (!chain || !chain->IsReSpins) co_return entity;

  const auto& screens = chain->ReSpinMachineViewEntities;
  MachineViewEntity& shown = *entity->MachineViewEntity;
  const Handle<IReSpinsPanelView> panel = slotLoader->GetReSpinsPanelView();
  ScopeExit unlock = UnlockOnFailure(token);
  ScopeExit hidePanel([panel] {
    if (panel) panel->HidePanel();
  });

  // Set once before the loop. LockCells clears no flag, so the first reel is held throughout the
  // chain.
  Reels().front()->IsLocked = true;
  lastLockedIconCount = 0;
  for (size_t i = 1; i < screens.size(); ++i) {
    // Must come before the copy below: `shown` still holds the screen the player sees, and its
    // icons are the ones to lock.
    co_await LockIcons(shown, token).Until(token);
    // Starts at the second reel, so the entity keeps the first reel of the original spin. The
    // entity needs at least as many reels as the new screen.
    std::copy(screens[i]->Reels.begin() + 1, screens[i]->Reels.end(), shown.Reels.begin() + 1);
    // The number includes the re-spin about to roll: with four screens the panel shows 3, 2, 1.
    if (panel) panel->SetReSpinsAmount(static_cast<int>(screens.size() - i));
    StartAnticipation();
    co_await ReSpin(screens[i], [self = RefTo(this), token](int reel) { self->OnReelStop(reel, token); }, token);
  }

  hidePanel.Run();
  // One reel after another, from the first.
  const std::vector<Handle<MachineReelView>> reels = Reels();
  // The loop waits between reels, so it walks its own copy of the list and not the view's.
  for (const auto& reel : reels) {
    reel->IsLocked = false;
    co_await reel->UnlockIcons(token).Until(token);
  }
  // Dismissed only after the last reel, so a failure halfway still unlocks the rest.
  unlock.Dismiss();
  co_return entity;
}

Task<> LockedFirstReelReSpinsPostProcessor::LockIcons(const MachineViewEntity& screen, const CancellationToken& token) {
  const auto sticks = [](size_t, const MachineReelIconViewEntity& icon) {
    return icon.IconId == IconIds::kWild || icon.IconId == IconIds::kHidden;
  };
  const LockStep step = LockCells(screen, sticks, token);
  // The count includes icons locked earlier, so only growth means a new one. Counts of 2, 2 and 5
  // play the sound, stay silent, and play it again.
  if (step.iconCount > std::exchange(lastLockedIconCount, step.iconCount)) fxManager->Play(kLockSound);
  return step.animation;
}

void LockedFirstReelReSpinsPostProcessor::StartAnticipation() {
  reelStoppedCount = 0;
  const std::optional<int> first = AnticipateFrom(0);
  const auto& configs = slotLoader->GetAnticipationConfigs();
  if (!first || configs.empty()) return;

  const float speed = configs.front().reelsAnticipationSpeed;
  for (const auto& reel : Reels()) {
    if (!reel->IsLocked) reel->UpdateRotatingParams(kKeepRolling, speed);
  }
  // Has to follow the loop, which has just told this reel to keep rolling too.
  Reels()[*first]->UpdateRotatingParams(DelayBeforeStart(*first), speed);
}

void LockedFirstReelReSpinsPostProcessor::OnReelStop(int reelIndex, const CancellationToken& token) {
  // Held reels report a stop as well. Counting them would spoil the first-stop test below and move
  // the effect too early.
  if (token.IsCancelled() || Reels()[reelIndex]->IsLocked) return;
  ++reelStoppedCount;
  slotLoader->GetAnticipationAnimation()->Stop();
  const std::optional<int> next = AnticipateFrom(reelIndex + 1);
  const auto& configs = slotLoader->GetAnticipationConfigs();
  if (!next || configs.empty()) return;

  // The time shrinks with the distance to the next rolling reel: with a rotation time of 4, going
  // from reel 1 to reel 3 gives 2. The first stop of a re-spin also takes off twice the next
  // reel's start delay.
  float time = configs.front().anticipationRotationTime / static_cast<float>(*next - reelIndex);
  if (reelStoppedCount == 1) time -= 2 * DelayBeforeStart(*next);
  Reels()[*next]->UpdateRotatingParams(time, configs.front().reelsAnticipationSpeed);
}

std::optional<int> LockedFirstReelReSpinsPostProcessor::AnticipateFrom(int firstIndex) {
  for (int index = firstIndex; index < std::ssize(Reels()); ++index) {
    if (Reels()[index]->IsLocked) continue;
    const auto effect = slotLoader->GetAnticipationAnimation();
    Reels()[index]->InjectObjectAsChild(effect->GetNode());
    effect->Play(index);
    return index;
  }
  return std::nullopt;
}

float LockedFirstReelReSpinsPostProcessor::DelayBeforeStart(int reelIndex) const {
  const auto config = slotLoader->GetMachineReelsAnimatorConfig()->Find(reelIndex);
  return config ? config->delayBeforeStart : 0;
}

EntityTask FrozenElementsReSpinsPostProcessor::Process(Ref<SlotViewEntity> entity, CancellationToken token) {
  const Handle<IProgressBarView> bar = slotLoader->GetProgressBarView();
  bar->Reset();
  const auto chain = entity->GetDecoratorEntity<FrozenElementsReSpinsSlotViewEntity>();
  if (!chain || !chain->IsReSpins) co_return entity;

  const auto& steps = chain->FrozenElementsSlotViewEntities;
  ScopeExit unlock = UnlockOnFailure(token);
  for (size_t i = 1; i < steps.size(); ++i) {
    co_await bar->UpdateProgressBar({.BonusBarLevel = i}).Until(token);
    // The marks come with the screen before: those of step 0 say what stays while step 1 rolls in.
    co_await LockIcons(steps[i - 1], token).Until(token);
    entity->MachineViewEntity->Reels = steps[i].MachineViewEntity->Reels;
    co_await ReSpin(steps[i].MachineViewEntity, nullptr, token);
  }

  // The regular unlocking starts here, and the guard would otherwise start a second one.
  unlock.Dismiss();
  fxManager->Play(kUnlockSound);
  co_await UnlockAll(token).Until(token);
  // During free spins the bar stays filled until the next spin's processing resets it.
  if (!entity->FreeSpinsViewEntity->IsFreeSpins()) bar->Reset();
  co_return entity;
}

Task<> FrozenElementsReSpinsPostProcessor::LockIcons(const FrozenElementsSlotViewEntity& step,
                                                     const CancellationToken& token) {
  const auto isFrozen = [&](size_t reel, const MachineReelIconViewEntity& icon) -> bool {
    // Looked up by the icon's own PositionIndex, not by its place in the list.
    return step.FrozenElements.at(reel).at(icon.PositionIndex);
  };
  const LockStep locks = LockCells(*step.MachineViewEntity, isFrozen, token);
  // Sounds at every step with a frozen cell, new or not, unlike the other chain.
  if (locks.iconCount > 0) fxManager->Play(kLockSound);
  return locks.animation;
}

EntityTask ReSpinsProgressBarPostProcessor::Process(Ref<SlotViewEntity> entity, CancellationToken) {
  slotLoader->GetProgressBarView()->Reset();
  return CompletedTask(entity);
}

}  // namespace slot
