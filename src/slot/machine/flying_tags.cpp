/*
 * Moves a tag with one delayed tween, while a timer spans the whole show: by default 0.66 + 1.46 +
 * 0.83 = 2.95 s.
 */
#include "slot/machine/flying_tags.h"

#include "platform/anim/animator.h"
#include "platform/anim/tween.h"

namespace slot {

Task<> FlyingTagAnimationView::Animate(Vec2 target, CancellationToken token) {
  GetNode().GetComponent<anim::Animator>()->SetTrigger("Animate");
  const anim::Tween flight = anim::MoveToWorld(GetNode(), target, flyingTime).SetDelay(delayBeforeFlying);
  onFlying();
  co_await UnlessCancelled(Delay(delayBeforeFlying + flyingTime + delayBeforeHide, token));
  // A cancellation ends the wait but not the tween, which would fly on.
  flight.Kill();
}

}  // namespace slot
