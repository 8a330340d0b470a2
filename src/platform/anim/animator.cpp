/*
 * Steps a controller's state machine once per animation pass and poses the node from the current
 * state's clip. Each pass tries the transitions, advances the playhead, tries the end transitions,
 * poses and then raises the clip's events. Every change of state goes through Enter.
 */
#include "platform/anim/animator.h"

#include "platform/log/log.h"

namespace platform::anim {

void Animator::SetController(Ref<AnimatorController> newController) {
  rig.Rest();
  controller = std::move(newController);
  parameters.clear();
  Enter(0);
}

void Animator::SetTrigger(const std::string& name) {
  // The value 1 satisfies an "is on" test, and the flag makes TakeFirst erase the parameter once
  // it is used.
  parameters[name] = {1, true};
}

void Animator::Play(const std::string& stateName) {
  if (const auto found = controller ? controller->FindState(stateName) : std::nullopt) {
    Enter(*found);
  } else {
    LogError("The animator of " + GetNode().GetPath() + " has no state \"" + stateName + "\"");
  }
}

const AnimatorController::State* Animator::GetCurrentState() const {
  // The index stays in range: a controller has at least one state, and a new controller starts at
  // 0.
  return controller ? &controller->GetStates()[state] : nullptr;
}

float Animator::GetCurrentClipLength() const {
  return controller ? GetCurrentState()->clip.length : 0;
}

void Animator::StopPosing() {
  posing = false;
  rig.Rest();
}

void Animator::OnDisabled() {
  // Only triggers are dropped; bools and integers survive being disabled.
  std::erase_if(parameters, [](const auto& named) { return named.second.isTrigger; });
  Enter(0);
}

void Animator::OnAnimate(float deltaTime) {
  if (!controller) return;
  if (!TakeFirst(controller->GetAnyStateTransitions(), true)) TakeFirst(GetCurrentState()->transitions);

  const AnimatorController::State& current = *GetCurrentState();
  const Playhead::Passed passed = playhead.Advance(current.clip, deltaTime, current.clip.loop);
  // A finished clip that does not loop is tested on every pass, so a condition met later still
  // lets it leave. Enter has then posed already.
  const bool left = (passed.end || playhead.IsOver()) && TakeFirst(current.endTransitions);
  if (!left) Pose();
  // Raised last, so that a handler calling Play is not overridden by the rest of this pass.
  passed.Raise(events);
}

bool Animator::TakeFirst(const std::vector<AnimatorController::Transition>& transitions, bool fromAnyState) {
  for (const auto& transition : transitions) {
    const auto found = parameters.find(transition.parameter);
    const bool isSet = found != parameters.end();
    if (!transition.Accepts(isSet ? std::optional(found->second.value) : std::nullopt)) continue;

    if (isSet && found->second.isTrigger) {
      parameters.erase(found);
    } else if (fromAnyState && transition.target == state) {
      continue;  // a lasting condition would start its state again on every frame
    }
    Enter(transition.target);
    return true;
  }
  return false;
}

void Animator::Enter(size_t newState) {
  state = newState;
  playhead.Seek(0);
  // Undoes what the old clip moved, as the new clip may not touch the same nodes.
  rig.Rest();
  Pose();
}

void Animator::Pose() {
  if (controller && posing && IsActiveAndEnabled()) rig.Pose(GetNode(), GetCurrentState()->clip, playhead.GetTime());
}

}  // namespace platform::anim
