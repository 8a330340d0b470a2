#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async/object.h"

namespace platform {

class AudioClip;

/// One playing of a clip. An id is never used twice.
enum class VoiceId : uint64_t {};

/// Where sound goes. Game code plays through an `AudioSource`.
class IAudioOutput : public virtual Object {
 public:
  /// A sound file's samples, in a form that only this output knows; null if it needs none. Throws if the file is
  /// damaged. Unlike the rest, this is called off the main thread.
  virtual Ref<void> Decode(std::string_view file) const = 0;

  virtual VoiceId Start(const AudioClip& clip, float volume, bool loop) = 0;

  // These do nothing to a voice that has ended.
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void Stop(VoiceId voice) = 0;
};

/// Plays on the machine's sound device. Where there is none, it says so once and gives a silent output.
Ref<IAudioOutput> OpenSoundDevice();

/// Decodes nothing and plays nothing.
class SilentAudioOutput : public IAudioOutput {
 public:
  Ref<void> Decode(std::string_view) const override { return nullptr; }
  VoiceId Start(const AudioClip&, float, bool) override { return VoiceId{++started}; }
  void SetPaused(VoiceId, bool) override {}
  void SetVolume(VoiceId, float) override {}
  void Stop(VoiceId) override {}

 private:
  uint64_t started = 0;
};

/// The output of a simulation: it notes what was played.
class RecordingAudioOutput : public SilentAudioOutput {
 public:
  struct Played {
    std::string clip;
    double time = 0;  // game time
    bool loop = false;
  };

  VoiceId Start(const AudioClip& clip, float volume, bool loop) override;

  /// What was started since the last call.
  std::vector<Played> TakePlayed() { return std::exchange(played, {}); }

 private:
  std::vector<Played> played;
};

}  // namespace platform
