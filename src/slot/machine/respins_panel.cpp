/*
 * Shows a re-spin count by swapping in the first picture whose `spinAmount` equals it exactly.
 */
#include "slot/machine/respins_panel.h"

#include <algorithm>

namespace slot {

void ReSpinsPanelView::SetReSpinsAmount(int count) {
  const auto picture = std::ranges::find(reSpinTextSprites, count, &ReSpinTextSprite::spinAmount);
  if (picture != reSpinTextSprites.end()) reSpinPanelTextSprite->SetSprite(picture->textSprite);
}

}  // namespace slot
