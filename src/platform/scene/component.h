#pragma once

#include <bitset>

#include "platform/async/handle.h"

namespace platform {

class Node;
struct ComponentType;
class Visual;

/// A behaviour or a look on a node. The node owns it; everybody else holds a `Handle`. An error that leaves a hook is
/// logged, and the frame goes on.
class Component : public Destructible {
 public:
  /// Not to be called from the constructor.
  Node& GetNode() const;

  /// Null unless it came from a template.
  const ComponentType* GetType() const { return type; }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool enable);

  /// Enabled, on a node that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return running; }

  /// Removes this component alone, at the end of the frame. `GetNode().Destroy()` removes the whole object.
  void DestroyComponent();

  /// Not null for what takes part in drawing, which asks every component every frame.
  virtual Visual* AsVisual() { return nullptr; }

 protected:
  /// Once, when the fields of the whole new object are filled and injected; also on an inactive node.
  virtual void OnCreated() {}
  /// Whenever it becomes active and enabled; the first time after every `OnCreated` of the new object.
  virtual void OnEnabled() {}
  /// Once, in the first update in which it is active and enabled.
  virtual void OnStart() {}
  virtual void OnDisabled() {}
  /// Once, while handles to the dying objects still work.
  virtual void OnDestroyed() {}

  // Every frame while active and enabled, in this order. An override must not call the base, which takes the
  // component off that phase's list so that it costs nothing.
  virtual void OnUpdate(float deltaTime);
  virtual void OnAnimate(float deltaTime);
  virtual void OnLayout();

 private:
  friend class Node;
  friend class SceneTree;
  friend Component& AddComponentOfType(Node& node, const ComponentType& type);

  enum Phase { kUpdate, kAnimate, kLayout, kPhaseCount };

  void Create();
  void RefreshRunning();
  void RunPhase(Phase phase, float deltaTime);
  void BeginDestruction();
  void CallHook(void (Component::*hook)());

  Node* node = nullptr;
  const ComponentType* type = nullptr;
  bool enabled = true;
  bool created = false;
  bool started = false;
  bool running = false;
  bool dying = false;
  std::bitset<kPhaseCount> unusedPhases;
  std::bitset<kPhaseCount> listedPhases;
};

}  // namespace platform
