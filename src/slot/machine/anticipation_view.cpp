/*
 * Ties the effect's sound to its node: reels 0 to 3 play "antisipator", reel 4 and above
 * "antisipator_finish".
 */
#include "slot/machine/anticipation_view.h"

namespace slot {

void AnticipationAnimationView::Play(int reelId) {
  constexpr int kFinishingReel = 4;
  fxManager->Play(reelId >= kFinishingReel ? "antisipator_finish" : "antisipator");
  PlayWithoutEvents();
}

void AnticipationAnimationView::Stop() {
  fxManager->Stop();
  GetNode().SetActive(false);
}

}  // namespace slot
