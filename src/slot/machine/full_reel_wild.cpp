#include "slot/machine/full_reel_wild.h"

#include "platform/anim/animator.h"

namespace slot {

Task<> FullReelWildAnimationView::ShowFullReelWildAnimation(int positionId, Vec2 reelCenter, CancellationToken token) {
  const auto animator = GetNode().GetComponent<anim::Animator>();
  animator->SetInteger("Show", positionId);
  onShow();
  co_await UnlessCancelled(Delay(animationTime, token));
  if (IsDestroyed()) co_return;
  GetNode().SetWorldPosition(reelCenter);
  animator->SetTrigger("Centered");  // the show is drawn off centre, and must end in the very frame of the move
}

void FullReelWildAnimationView::StopFullReelWildAnimation() {
  GetNode().GetComponent<anim::Animator>()->Play("Stop");
  onHide();
}

}  // namespace slot
