/*
 * Shows an animator's current state on a skeleton, by playing the skeleton's animation of the same
 * name at the animator's time.
 */
#include "platform/anim/animator_translator.h"

namespace platform::anim {

void AnimatorTranslator::Initialize(Handle<Animator> source, Ref<SkeletonData> skeleton) {
  rig.Rest();
  animator = source;
  const Ref<SkeletonData> previous = std::exchange(data, std::move(skeleton));
  if (!animator || !data) return;

  animator->StopPosing();
  const Ref<AnimatorController>& controller = animator->GetController();
  // An animator with a controller of its own keeps it; one that has none, or still has the
  // previous skeleton's, gets the new skeleton's.
  const bool isBorrowed = !controller || (previous && controller == previous->GetController());
  if (isBorrowed && controller != data->GetController()) animator->SetController(data->GetController());
}

void AnimatorTranslator::Apply(Node& skeletonNode) {
  const AnimatorController::State* state = animator && data ? animator->GetCurrentState() : nullptr;
  const Clip* clip = state ? data->FindAnimation(state->name) : nullptr;
  // A changed or missing clip first undoes the old pose.
  if (std::exchange(shown, clip) != clip) rig.Rest();
  if (clip) rig.Pose(skeletonNode, *clip, animator->GetStateTime());
}

}  // namespace platform::anim
