#pragma once

#include "core/sound/sound.h"
#include "platform/di/container.h"
#include "platform/scene/component_fields.h"

namespace core {

/// Lets the events of a template reach the sound managers. Where those are not bound, it does nothing.
class AudioComponent : public Component {
 public:
  void Inject(Ref<Container> container);

  void Operations(auto& operation) {
    operation("PlayMusic", &AudioComponent::PlayMusic);
    operation("PlayFX", &AudioComponent::PlayFX);
    operation("PlayFXOneShot", &AudioComponent::PlayFX);
    operation("PlayMusicOverride", &AudioComponent::PlayMusicOverride);
    operation("RemoveMusicOverride", &AudioComponent::RemoveMusicOverride);
    operation("PlayFxLoop", &AudioComponent::PlayFxLoop);
    operation("StopFxLoop", &AudioComponent::StopFxLoop);
    operation("StopFx", &AudioComponent::StopFx);
  }

  void PlayMusic(std::string_view clipId) const;
  void PlayFX(std::string_view clipId) const;
  void PlayMusicOverride(std::string_view clipId) const;
  void RemoveMusicOverride(std::string_view clipId) const;
  /// The loop ends with this component at the latest.
  void PlayFxLoop(std::string_view clipId) const;
  void StopFxLoop(std::string_view clipId) const;
  void StopFx() const;

 private:
  Ref<IFXManager> fxManager;
  Ref<IMusicManager> musicManager;
};

/// Plays an effect for every click of the button on its node, whatever else that click is bound to.
class ButtonSound : public Component {
 public:
  void Inject(Ref<Container> container) { fxManager = container->TryResolve<IFXManager>(); }

  void Fields(auto& field) { field("clip", clip); }

 private:
  void OnCreated() override;

  Ref<IFXManager> fxManager;
  Ref<AudioClip> clip;
};

}  // namespace core
