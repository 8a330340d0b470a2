#pragma once

#include "core/sound/sound_manager_base.h"

namespace core {

/// A small pool of audio sources for looping effects. A source is busy while it holds a clip, playing or paused.
class LoopAudioSourceManager : public virtual Object {
 public:
  LoopAudioSourceManager(const std::vector<Handle<AudioSource>>& sources, Ref<IAppDebugProvider> appDebugProvider);

  /// Logs and plays nothing when every source is busy.
  void Play(const Ref<AudioClip>& clip, const CancellationToken& token);
  void Stop(const Ref<AudioClip>& clip);
  void Pause();
  void Resume();

 private:
  struct LoopSource {
    Handle<AudioSource> source;
    CancellationRegistration stopOnCancel;
  };

  /// For no clip, a free source.
  LoopSource* FindHolding(const Ref<AudioClip>& clip);

  std::vector<LoopSource> additionalLoopSources;
  Ref<IAppDebugProvider> appDebugProvider;
};

/// Starts out with the effects of the application's own sound configs.
class FXManager : public SoundManagerBase, public IFXManager {
 public:
  FXManager(Handle<AudioSource> audioSource, std::vector<Ref<SoundConfig>> configs,
            Ref<ISoundPrefsStorage> soundPrefsStorage, Ref<IAppDebugProvider> appDebugProvider,
            Ref<LoopAudioSourceManager> loopAudioSourceManager);

  void Play(std::string_view clipId) override;
  void Play(const Ref<AudioClip>& clip) override;

  SoundState& GetCurrentState() override { return soundPrefsStorage->GetPrefs().FxState; }

  void PlayLoop(std::string_view clipId, CancellationToken token) override { PlayLoop(ExpectClip(clipId), token); }
  void PlayLoop(const Ref<AudioClip>& clip, CancellationToken token) override;
  void StopLoop(std::string_view clipId) override { StopLoop(ExpectClip(clipId)); }
  void StopLoop(const Ref<AudioClip>& clip) override { loopAudioSourceManager->Stop(clip); }
  void PauseLoop() override { loopAudioSourceManager->Pause(); }
  void ResumeLoop() override;

 private:
  Ref<LoopAudioSourceManager> loopAudioSourceManager;
};

}  // namespace core
