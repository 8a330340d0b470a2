/*
 * Passes the slot's jackpots, the current bet and the free spins count on to the machine's panels,
 * each found through the loader when it is needed.
 */
#include "slot/screen/machine_panels.h"

namespace slot {
namespace {

constexpr Seconds kDelayAfterShow = 1s;

}  // namespace

void JackpotPanelViewManager::SetViewEntity(const SlotViewEntity& entity) {
  const auto jackpots = entity.GetDecoratorEntity<JackpotViewEntity>();
  const auto panel = slotLoader->GetJackpotPanelView();
  if (jackpots && panel) panel->SetViewEntity(*jackpots, entity.BottomPanelViewEntity->CurrentBet);
}

void FreeSpinsPanelViewManager::UpdateFreeSpinsPanel(int fsCount) {
  slotLoader->GetMachineFreeSpinsPanelView()->SetFreeSpinsCount(fsCount);
}

Task<> FreeSpinsPanelViewManager::ShowFreeSpinsPanel(CancellationToken token) {
  slotLoader->GetMachineFreeSpinsPanelView()->ShowFreeSpinsPanel();
  // A cancelled delay ends the wait quietly, so this step throws no cancellation at the caller.
  co_await UnlessCancelled(Delay(kDelayAfterShow, token));
}

void FreeSpinsPanelViewManager::HideFreeSpinsPanel() {
  slotLoader->GetMachineFreeSpinsPanelView()->HideFreeSpinsPanel();
}

}  // namespace slot
