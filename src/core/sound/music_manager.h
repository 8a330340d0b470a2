/*
 * Music on top of the shared sound base: a looping track with a stack of overrides, all on the
 * base's one audio source. Playing or overriding by name ends in the overload that takes a clip,
 * and the switch is read from the shared prefs, so this class keeps no copy.
 */
#pragma once

#include "core/sound/sound_manager_base.h"

namespace core {

/// Starts out with the music clips of the application's own sound configs.
class MusicManager : public SoundManagerBase, public IMusicManager {
 public:
  MusicManager(Handle<AudioSource> audioSource, std::vector<Ref<SoundConfig>> configs,
               Ref<ISoundPrefsStorage> soundPrefsStorage, Ref<IAppDebugProvider> appDebugProvider);

  using SoundManagerBase::Play;
  // Also where the base's `Play` by name ends up, since it calls this virtual with the clip it
  // found.
  void Play(const Ref<AudioClip>& clip) override;

  void ChangeState(const SoundState& state) override;
  SoundState& GetCurrentState() override { return soundPrefsStorage->GetPrefs().MusicState; }

  void PlayOverride(const Ref<AudioClip>& clip) override;
  void RemoveOverride(const Ref<AudioClip>& clip) override;
  void PlayOverride(std::string_view clipId) override { PlayOverride(GetClipById(clipId)); }
  void RemoveOverride(std::string_view clipId) override { RemoveOverride(GetClipById(clipId)); }

 private:
  AudioClips activeClips;  // the last one sounds
};

}  // namespace core
