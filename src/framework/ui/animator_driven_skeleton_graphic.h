#pragma once

#include "framework/prelude.h"
#include "platform/anim/animator_translator.h"
#include "platform/anim/skeleton.h"

namespace framework {

/// A skeleton under a canvas that shows the state of the `Animator` on its node. List that one first in the template,
/// or the pose is a frame late.
class AnimatorDrivenSkeletonGraphic : public anim::SkeletonGraphic {
 public:
  using StageEvent = Event<Handle<AnimatorDrivenSkeletonGraphic>>;

  // Raised on every frame in this order, the pose being applied after the first. Bones are nodes, so their world
  // transforms are up to date whenever a handler reads them.
  StageEvent BeforeApply;
  StageEvent UpdateLocal;
  StageEvent UpdateWorld;
  StageEvent UpdateComplete;

  anim::AnimatorTranslator& Translator() { return translator; }

  void Initialize(bool overwrite) override;

 private:
  void ApplyAnimation() override;

  anim::AnimatorTranslator translator;
};

}  // namespace framework
