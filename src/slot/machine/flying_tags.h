#pragma once

#include "platform/scene/component_fields.h"
#include "slot/machine/machine_contracts.h"

namespace slot {

/// The one point of the machine to which all tags fly.
class FlyingTarget : public Component, public IFlyingTargets {
 public:
  void Fields(auto& field) { field("flyingTarget", flyingTarget); }

  Vec2 GetNextFlyingTargetPosition() override { return flyingTarget->GetWorldPosition(); }

 private:
  Handle<Node> flyingTarget;
};

class IFlyingAnimation : public virtual Object {
 public:
  /// The target is in world space. A cancellation ends the flight where it is, and is no error.
  virtual Task<> Animate(Vec2 target, CancellationToken token) = 0;
  virtual void Stop() = 0;
};

/// A tag that rises from its icon, flies, and lingers on its target. Whoever made it destroys it.
class FlyingTagAnimationView : public Component, public IFlyingAnimation {
 public:
  void Fields(auto& field) {
    field("onFlying", onFlying);
    field("delayBeforeFlying", delayBeforeFlying);
    field("flyingTime", flyingTime);
    field("delayBeforeHide", delayBeforeHide);
  }

  Task<> Animate(Vec2 target, CancellationToken token) override;
  void Stop() override {}

 private:
  Event<> onFlying;
  Seconds delayBeforeFlying = 0.66s;
  Seconds flyingTime = 1.46s;
  Seconds delayBeforeHide = 0.83s;
};

}  // namespace slot
