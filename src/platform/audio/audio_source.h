#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_output.h"
#include "platform/scene/component_fields.h"

namespace platform {

/// Plays one clip of its own, and any number of one-shots over it. It sounds only while it is active and enabled.
/// Whether something still plays is decided by game time, so a simulation agrees with a sound device.
class AudioSource : public Component {
 public:
  void Inject(Ref<IAudioOutput> audioOutput) { output = std::move(audioOutput); }

  void Fields(auto& field) {
    field("clip", clip);
    field("loop", loop);
    field("volume", volume);
    field("mute", mute);
    field("playOnEnable", playOnEnable);
  }

  void Operations(auto& operation) {
    operation("Play", &AudioSource::Play);
    operation("Stop", &AudioSource::Stop);
  }

  const Ref<AudioClip>& GetClip() const { return clip; }
  /// Ends the clip that was set, even if it is the same one.
  void SetClip(Ref<AudioClip> newClip);

  /// Counts from the clip's next start on.
  void SetLoop(bool looping) { loop = looping; }
  void SetVolume(float newVolume);
  void SetMute(bool muted);

  /// Goes on with whatever is paused. A clip that was not paused starts from its beginning.
  void Play();
  void PlayOneShot(const Ref<AudioClip>& shot);

  // These take in the one-shots.
  void Pause();
  void Stop();
  bool IsPlaying() const;

 private:
  struct Voice {
    VoiceId id;
    float secondsLeft;
    bool isOneShot;
    bool paused = false;
  };

  void OnEnabled() override;
  void OnDisabled() override { Stop(); }
  void OnUpdate(float deltaTime) override;

  void Start(const Ref<AudioClip>& sound, bool isOneShot);
  void StopClip();
  void SetPaused(bool paused);
  float AudibleVolume() const { return mute ? 0 : volume; }

  Ref<IAudioOutput> output;
  Ref<AudioClip> clip;
  bool loop = false;
  float volume = 1;
  bool mute = false;
  bool playOnEnable = false;
  std::vector<Voice> voices;
};

}  // namespace platform
