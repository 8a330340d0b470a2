#pragma once

#include "framework/prelude.h"
#include "platform/scene/component_fields.h"

namespace framework {

/// Announces its object's creation and destruction: first to what the template has bound, then to code.
class LifecycleEventWrapperComponent final : public Component {
 public:
  void Fields(auto& field) {
    field("onAwakeSerializedEvent", onAwakeSerializedEvent);
    field("onDestroySerializedEvent", onDestroySerializedEvent);
  }

  Event<> OnAwakeEvent;
  Event<> OnDestroyEvent;

 private:
  void OnCreated() override {
    onAwakeSerializedEvent();
    OnAwakeEvent();
  }

  void OnDestroyed() override {
    onDestroySerializedEvent();
    OnDestroyEvent();
  }

  Event<> onAwakeSerializedEvent;
  Event<> onDestroySerializedEvent;
};

}  // namespace framework
