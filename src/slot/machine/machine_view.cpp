/*
 * Passes each command of the machine on to its reels and joins their stops into one task. An
 * ordinary spin is DoSpin followed by DoStopSpin, while DoReSpin starts and stops the listed reels
 * in one call. Two flags carry state between calls: one remembers a quick stop, the other makes
 * QuickStop do nothing during re-spins.
 */
#include "slot/machine/machine_view.h"

#include "platform/async/when_all.h"

namespace slot {

void MachineView::SetViewEntity(const Ref<MachineViewEntity>& machineViewEntity) {
  // Reels are matched by ReelIndex, not by their order in the entity. An index without a reel
  // throws.
  for (const auto& reel : machineViewEntity->Reels) machineReelViews.at(reel->ReelIndex)->SetViewEntity(*reel);
}

void MachineView::DoSpin(bool isFreeSpin, CancellationToken token) {
  needQuickStop = false;
  isReSpin = false;
  fxManager->PlayLoop(REEL_SPIN_SOUND, token);
  for (const auto& reel : machineReelViews) reel->StartReelRotation(isFreeSpin, token);
}

void MachineView::SetPausedState(bool pause) {
  pause ? fxManager->PauseLoop() : fxManager->ResumeLoop();
  for (const auto& reel : machineReelViews) reel->SetPauseState(pause);
}

Task<> MachineView::DoStopSpin(Ref<MachineViewEntity> machineViewEntity, Ref<AnticipationViewEntity>,
                               ReelStopCallback reelStopCallback, CancellationToken token) {
  // Runs however the coroutine ends, also when a reel throws.
  const ScopeExit silence([&] {
    if (!token.IsCancelled() && !IsDestroyed()) fxManager->StopLoop(REEL_SPIN_SOUND);
  });
  // Records only a quick stop asked for before this point. A later one still reaches the reels but
  // leaves this flag false.
  machineViewEntity->IsQuickStop = needQuickStop;
  if (needQuickStop) QuickStop();

  std::vector<Task<>> stops;
  for (const auto& reel : machineReelViews) {
    // Each reel gets the whole list and finds its own entry by index.
    stops.push_back(reel->StopReelRotation(machineViewEntity->Reels, reelStopCallback, token));
  }
  co_await WhenAll(std::move(stops));
}

Task<> MachineView::DoReSpin(std::vector<int> reelIds, Ref<MachineViewEntity> machineViewEntity,
                             Ref<AnticipationViewEntity>, ReelStopCallback reelStopCallback, CancellationToken token) {
  needQuickStop = false;
  machineViewEntity->IsQuickStop = false;
  isReSpin = true;

  std::vector<Task<>> stops;
  for (int index = 0; index < std::ssize(machineReelViews); ++index) {
    // With reelIds {1, 3}, only those two reels roll. A duplicate starts its reel once, and an id
    // without a reel is ignored.
    if (std::ranges::count(reelIds, index) == 0) continue;
    machineReelViews[index]->StartReelRotation(false, token);
    stops.push_back(machineReelViews[index]->StopReelRotation(machineViewEntity->Reels, reelStopCallback, token));
  }
  co_await WhenAll(std::move(stops));
}

void MachineView::QuickStop() {
  if (isReSpin) return;
  needQuickStop = true;
  for (const auto& reel : machineReelViews) reel->QuickStop(true);
}

Task<> MachineView::Animate() {
  throw std::logic_error("MachineView::Animate is not implemented");
}

std::vector<int> MachineView::RowCounts() const {
  std::vector<int> rows;
  for (const auto& reel : machineReelViews) rows.push_back(reel->RowCount());
  return rows;
}

}  // namespace slot
