#pragma once

#include "platform/anim/animator.h"
#include "platform/anim/skeleton_data.h"

namespace platform::anim {

/// Shows an animator's current state as the skeleton's clip of the same name, at a moment of the caller's choosing.
class AnimatorTranslator {
 public:
  /// Takes the posing over from the animator, and gives it the skeleton's controller unless it has one of its own.
  void Initialize(Handle<Animator> source, Ref<SkeletonData> skeleton);

  /// A state without such a clip shows the rest pose.
  void Apply(Node& skeletonNode);

 private:
  Handle<Animator> animator;
  Ref<SkeletonData> data;
  const Clip* shown = nullptr;
  Rig rig;
};

}  // namespace platform::anim
