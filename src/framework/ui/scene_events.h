#pragma once

// Components through which a template reacts to its animations, its own life and scene loads, with no code.

#include "framework/prelude.h"
#include "platform/scene/component_fields.h"

namespace framework {

/// Bind a clip's event to `FireAnimatorEvent`, and it is passed on.
class AnimatorEventProvider : public Component {
 public:
  Event<> OnAnimatorEventFire;

  void Fields(auto& field) { field("OnAnimatorEventFire", OnAnimatorEventFire); }
  void Operations(auto& operation) { operation("FireAnimatorEvent", &AnimatorEventProvider::FireAnimatorEvent); }

  void FireAnimatorEvent() const { OnAnimatorEventFire(); }
};

/// Raises one event when it is created, and another when it is destroyed.
class LifecycleEventsComponent : public Component {
 public:
  Event<> onAwake;
  Event<> onDestory;

  void Fields(auto& field) {
    field("onAwake", onAwake);
    field("onDestory", onDestory);
  }

 private:
  void OnCreated() override { onAwake(); }
  void OnDestroyed() override { onDestory(); }
};

/// Switches its node off and on after every scene load, so that its audio sources start afresh.
class AudioSourceResetHelper : public Component {
 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void Restart() const;
};

}  // namespace framework
