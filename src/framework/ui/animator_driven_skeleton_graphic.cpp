/*
 * Links the skeleton to the node's `Animator` once the base is initialized, and applies the pose
 * between the first two of its four events.
 */
#include "framework/ui/animator_driven_skeleton_graphic.h"

namespace framework {

void AnimatorDrivenSkeletonGraphic::Initialize(bool overwrite) {
  SkeletonGraphic::Initialize(overwrite);
  translator.Initialize(GetNode().GetComponent<anim::Animator>(), GetSkeletonData());
}

void AnimatorDrivenSkeletonGraphic::ApplyAnimation() {
  BeforeApply(this);
  translator.Apply(GetNode());
  UpdateLocal(this);
  UpdateWorld(this);
  UpdateComplete(this);
}

}  // namespace framework
