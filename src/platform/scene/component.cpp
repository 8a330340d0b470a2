/*
 * Turns changes of state into hook calls, with flags that keep a hook from repeating. Creation
 * comes first, then RefreshRunning settles whether the component runs, the phases do the work, and
 * destruction ends it. What a hook throws is logged here and does not reach the caller.
 */
#include "platform/scene/component.h"

#include <stdexcept>

#include "platform/log/log.h"
#include "platform/scene/scene_tree.h"

namespace platform {

Node& Component::GetNode() const {
  if (!node) throw std::logic_error(TypeName(typeid(*this)) + " is on no node: not yet, or not any more");
  return *node;
}

void Component::SetEnabled(bool enable) {
  enabled = enable;
  RefreshRunning();
}

void Component::DestroyComponent() {
  if (node) node->GetTree().doomedComponents.push_back(RefTo(this));
}

void Component::OnUpdate(float) {
  unusedPhases.set(kUpdate);
}

void Component::OnAnimate(float) {
  unusedPhases.set(kAnimate);
}

void Component::OnLayout() {
  unusedPhases.set(kLayout);
}

void Component::Create() {
  if (!std::exchange(created, true)) CallHook(&Component::OnCreated);
}

void Component::RefreshRunning() {
  const bool shouldRun = created && enabled && !dying && node && node->IsActiveInHierarchy();
  // The flag changes before the hook is called, so a hook that calls SetEnabled acts on the new
  // state.
  if (std::exchange(running, shouldRun) == shouldRun) return;
  if (running) node->GetTree().List(*this);
  CallHook(running ? &Component::OnEnabled : &Component::OnDisabled);
}

void Component::RunPhase(Phase phase, float deltaTime) {
  if (phase == kUpdate && !std::exchange(started, true)) CallHook(&Component::OnStart);
  // Tested after OnStart, which may have disabled this component.
  if (!running) return;
  try {
    if (phase == kUpdate) OnUpdate(deltaTime);
    if (phase == kAnimate) OnAnimate(deltaTime);
    if (phase == kLayout) OnLayout();
  } catch (...) {
    LogUnhandled();
  }
}

void Component::BeginDestruction() {
  // Setting `dying` makes RefreshRunning stop a running component, so OnDisabled comes before
  // OnDestroyed.
  if (std::exchange(dying, true)) return;
  RefreshRunning();
  if (created) CallHook(&Component::OnDestroyed);
}

void Component::CallHook(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (...) {
    LogUnhandled();
  }
}

}  // namespace platform
