/*
 * Passes values from bound operations on to an animator. The integer parameter's name comes from a
 * field, so a binding supplies just the value, while a trigger's name arrives as the argument.
 */
#pragma once

#include <string>

#include "framework/prelude.h"
#include "platform/anim/animator.h"

namespace framework {

/// Lets a template's controls and animation events set an animator's parameters.
class AnimatorUtil final : public Component {
 public:
  void SetInteger(int value) { animator->SetInteger(AniamtorIntFieldName, value); }
  void SetTrigger(const std::string& name) { animator->SetTrigger(name); }

  void Fields(auto& field) {
    field("animator", animator);
    field("AniamtorIntFieldName", AniamtorIntFieldName);
  }

  void Operations(auto& operation) {
    operation("SetInteger", &AnimatorUtil::SetInteger);
    operation("SetTrigger", &AnimatorUtil::SetTrigger);
  }

 private:
  Handle<anim::Animator> animator;
  // One component thus drives one integer parameter; another parameter takes another component.
  std::string AniamtorIntFieldName;
};

}  // namespace framework
