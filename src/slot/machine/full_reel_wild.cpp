#include "slot/machine/full_reel_wild.h"

#include "platform/anim/animator.h"

namespace slot {

Task<> FullReelWildAnimationView::ShowFullReelWildAnimation(int positionId, Vec2 reelCenter, CancellationToken token) {
  GetNode().GetComponent<anim::Animator>()->SetInteger("Show", positionId);
  onShow();
  co_await UnlessCancelled(Delay(animationTime, token));
  if (!IsDestroyed()) GetNode().SetWorldPosition(reelCenter);
}

void FullReelWildAnimationView::StopFullReelWildAnimation() {
  GetNode().GetComponent<anim::Animator>()->Play("Stop");
  onHide();
}

}  // namespace slot
