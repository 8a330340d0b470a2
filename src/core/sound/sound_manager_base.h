#pragma once

#include "core/providers/debug_provider.h"
#include "core/sound/sound.h"
#include "platform/audio/audio_source.h"

namespace core {

/// The registered clips and the one audio source that each of the two managers has.
class SoundManagerBase : public virtual ISoundManager {
 public:
  void Play(std::string_view clipId) override;
  void Play(const Ref<AudioClip>& clip) override;
  void Stop() override;
  void Pause() override { audioSource->Pause(); }
  void Resume() override;
  void ChangeState(const SoundState& state) override;

  void Add(const Ref<AudioClip>& clip) override { audioClips.push_back(clip); }
  void Add(const AudioClips& clips) override;
  void Remove(const Ref<AudioClip>& clip) override { RemoveFirst(audioClips, clip); }
  void Remove(const AudioClips& clips) override;

  float GetCurrentClipDuration() const override;
  float GetClipByNameDuration(std::string_view clipId) const override;
  bool IsClipPlaying(std::string_view clipId) const override { return CheckClipId(audioSource->GetClip(), clipId); }
  bool IsClipPlaying(const Ref<AudioClip>& clip) const override { return clip && clip == audioSource->GetClip(); }

 protected:
  SoundManagerBase(Handle<AudioSource> audioSource, Ref<ISoundPrefsStorage> soundPrefsStorage,
                   Ref<IAppDebugProvider> appDebugProvider);

  static void RemoveFirst(AudioClips& clips, const Ref<AudioClip>& clip);

  bool IsSoundEnabled() { return GetCurrentState().Enabled; }

  /// Null if none is registered. Reports every empty entry that it passes.
  Ref<AudioClip> GetClipById(std::string_view clipId) const;
  /// As `GetClipById`, and logs a name that is not found.
  Ref<AudioClip> ExpectClip(std::string_view clipId) const;

  Handle<AudioSource> audioSource;
  Ref<ISoundPrefsStorage> soundPrefsStorage;

 private:
  static bool CheckClipId(const Ref<AudioClip>& clip, std::string_view clipId);
  void ReportMissingReference(const std::string& clipId) const;

  Ref<IAppDebugProvider> appDebugProvider;
  AudioClips audioClips;
};

}  // namespace core
