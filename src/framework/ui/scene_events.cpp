/*
 * Restarts a node by switching it off and on when a scene has loaded.
 */
#include "framework/ui/scene_events.h"

#include "platform/scene/scene_tree.h"

namespace framework {

void AudioSourceResetHelper::OnCreated() {
  GetNode().GetTree().OnSceneLoaded.Subscribe(this, &AudioSourceResetHelper::Restart);
}

void AudioSourceResetHelper::OnDestroyed() {
  // The event belongs to the tree, not to this component, so the subscription is ended here.
  GetNode().GetTree().OnSceneLoaded.UnsubscribeAll(this);
}

void AudioSourceResetHelper::Restart() const {
  GetNode().SetActive(false);
  GetNode().SetActive(true);
}

}  // namespace framework
