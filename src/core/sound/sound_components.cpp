/*
 * Forwards the operations that a template names, and the clicks of a button, to the music and
 * effects managers. `Inject` has to come first: it tries to resolve the managers, and one that is
 * not bound stays null, so its calls fall through without effect.
 */
#include "core/sound/sound_components.h"

#include "platform/ui/button.h"

namespace core {

void AudioComponent::Inject(Ref<Container> container) {
  fxManager = container->TryResolve<IFXManager>();
  musicManager = container->TryResolve<IMusicManager>();
}

void AudioComponent::PlayMusic(std::string_view clipId) const {
  if (musicManager) musicManager->Play(clipId);
}

void AudioComponent::PlayFX(std::string_view clipId) const {
  if (fxManager) fxManager->Play(clipId);
}

void AudioComponent::PlayMusicOverride(std::string_view clipId) const {
  if (musicManager) musicManager->PlayOverride(clipId);
}

void AudioComponent::RemoveMusicOverride(std::string_view clipId) const {
  if (musicManager) musicManager->RemoveOverride(clipId);
}

void AudioComponent::PlayFxLoop(std::string_view clipId) const {
  if (fxManager) fxManager->PlayLoop(clipId, DestroyToken());
}

void AudioComponent::StopFxLoop(std::string_view clipId) const {
  if (fxManager) fxManager->StopLoop(clipId);
}

void AudioComponent::StopFx() const {
  if (fxManager) fxManager->Stop();
}

void ButtonSound::OnCreated() {
  const Handle<ui::Button> button = GetNode().GetComponent<ui::Button>();
  // The manager is checked once, here, so the handler needs no check of its own; an `Inject` after
  // this point would come too late for the subscription.
  if (button && fxManager) button->onClick.Subscribe(this, [this] { fxManager->Play(clip); });
}

}  // namespace core
