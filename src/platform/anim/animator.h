#pragma once

#include <map>
#include <string>

#include "platform/anim/animator_controller.h"
#include "platform/anim/rig.h"
#include "platform/scene/component_fields.h"

namespace platform::anim {

/// Runs a controller's state machine on its node. Parameters need no declaration, and are looked at in the next
/// animation pass. Being disabled undoes the pose, drops the triggers and goes back to the first state.
class Animator : public Component {
 public:
  void Fields(auto& field) {
    field("controller", controller);
    field("events", events);
  }

  void Operations(auto& operation) {
    operation("Play", &Animator::Play);
    operation("SetTrigger", &Animator::SetTrigger);
  }

  const Ref<AnimatorController>& GetController() const { return controller; }
  /// Starts afresh, with no parameter set.
  void SetController(Ref<AnimatorController> newController);

  /// A trigger stays set until a transition uses it up.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name) { parameters.erase(name); }
  void SetBool(const std::string& name, bool value) { SetInteger(name, value); }
  void SetInteger(const std::string& name, int value) { parameters[name] = {value, false}; }

  /// Enters that state at once, from its beginning. An unknown state is logged.
  void Play(const std::string& stateName);

  /// Null without a controller.
  const AnimatorController::State* GetCurrentState() const;
  float GetStateTime() const { return playhead.GetTime(); }
  /// In seconds; 0 without a controller.
  float GetCurrentClipLength() const;

  /// From now on it only keeps the state, and somebody else shows it.
  void StopPosing();

 private:
  struct Parameter {
    int value;
    bool isTrigger;
  };

  void OnEnabled() override { Pose(); }
  void OnDisabled() override;
  void OnAnimate(float deltaTime) override;

  bool TakeFirst(const std::vector<AnimatorController::Transition>& transitions, bool fromAnyState = false);
  void Enter(size_t newState);
  void Pose();

  Ref<AnimatorController> controller;
  NamedEvents events;
  std::map<std::string, Parameter> parameters;
  size_t state = 0;
  Playhead playhead;
  Rig rig;
  bool posing = true;
};

}  // namespace platform::anim
