/*
 * Connects the animation code to the asset library and the component registry. Each asset kind
 * parses its JSON first and returns a finisher that makes the object from it.
 */
#include "platform/anim/registration.h"

#include "platform/anim/animator.h"
#include "platform/anim/motion.h"
#include "platform/anim/skeleton.h"
#include "platform/assets/asset_library.h"
#include "platform/scene/component_registry.h"

namespace platform {

void AddAnimationKinds(AssetLibrary& library) {
  library.AddKind("animator", [](AssetSource source) -> AssetFinisher {
    // The finisher owns the parsed JSON, so it does not need the source's bytes any more.
    return [json = Json::Parse(source.bytes)](AssetContext&) { return Make<anim::AnimatorController>(json); };
  });
  library.AddKind("skeleton", [](AssetSource source) -> AssetFinisher {
    return
        [json = Json::Parse(source.bytes)](AssetContext& context) { return Make<anim::SkeletonData>(json, context); };
  });
}

void RegisterAnimationComponents(ComponentRegistry& registry) {
  registry.Add<anim::Animator, anim::Motion, anim::SkeletonAnimation, anim::SkeletonGraphic>();
}

}  // namespace platform
