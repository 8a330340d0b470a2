/*
 * Plays looping music from a stack of clips whose last entry is the one to be heard.
 */
#include "core/sound/music_manager.h"

namespace core {

MusicManager::MusicManager(Handle<AudioSource> audioSource, std::vector<Ref<SoundConfig>> configs,
                           Ref<ISoundPrefsStorage> soundPrefsStorage, Ref<IAppDebugProvider> appDebugProvider)
    : SoundManagerBase(audioSource, std::move(soundPrefsStorage), std::move(appDebugProvider)) {
  for (const auto& config : configs) SoundManagerBase::Add(config->musicClips);
  audioSource->SetLoop(true);
}

void MusicManager::Play(const Ref<AudioClip>& clip) {
  // Starts the stack anew, which drops any overrides.
  activeClips = {clip};
  SoundManagerBase::Play(clip);
}

void MusicManager::ChangeState(const SoundState& state) {
  GetCurrentState() = state;
  SoundManagerBase::ChangeState(state);
}

void MusicManager::PlayOverride(const Ref<AudioClip>& clip) {
  activeClips.push_back(clip);
  SoundManagerBase::Play(clip);
}

void MusicManager::RemoveOverride(const Ref<AudioClip>& clip) {
  RemoveFirst(activeClips, clip);
  if (activeClips.empty()) {
    Stop();
  } else {
    // After `Play(A)` and `PlayOverride(B)`, removing B plays A again. Removing A instead leaves B
    // on top and calls `Play` for it once more.
    SoundManagerBase::Play(activeClips.back());
  }
}

}  // namespace core
