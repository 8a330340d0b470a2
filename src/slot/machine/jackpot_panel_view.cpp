/*
 * Shows each jackpot as its multiplier times the bet: a multiplier of 20 at a bet of 500 is
 * formatted from 10000.
 */
#include "slot/machine/jackpot_panel_view.h"

namespace slot {

void JackpotPanelView::SetViewEntity(const JackpotViewEntity& entity, uint64_t bet) {
  const auto prize = [&](double multiplier) { return numberFormatter->Format(multiplier * static_cast<double>(bet)); };
  miniJackpot->SetText(prize(entity.jackpotMiniMult));
  minorJackpot->SetText(prize(entity.jackpotMinorMult));
  majorJackpot->SetText(prize(entity.jackpotMajorMult));
  grandJackpot->SetText(prize(entity.jackpotGrandMult));
}

}  // namespace slot
