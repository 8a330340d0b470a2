#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <optional>
#include <stdexcept>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_output.h"
#include "platform/log/log.h"
#include "platform/math/vec2.h"

namespace platform {
namespace {

// The content's own format, whatever the device's. SDL_mixer keeps a sound in the format of the mix, and stops both the
// mix and the main thread for as long as it takes to convert a piece of music.
constexpr int kSampleRate = 22050;
constexpr int kSpeakerCount = 1;
constexpr int kBufferFrames = 512;
// Voices are added up and cut off at full scale: this leaves room for a fanfare on top of a win and the music.
constexpr float kHeadroom = 0.7f;
constexpr int kChannelCount = 32;

/// Mixes one voice per channel of the open device, which it closes when it goes.
class SoundDevice : public IAudioOutput {
 public:
  SoundDevice() {
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannelCount);
  }

  ~SoundDevice() override {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Ref<void> Decode(std::string_view file) const override {
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE);
    if (!chunk) throw std::runtime_error(std::string("Cannot decode the sound: ") + Mix_GetError());
    return Ref<Mix_Chunk>(chunk, Mix_FreeChunk);
  }

  VoiceId Start(const AudioClip& clip, float volume, bool loop) override {
    const VoiceId voice{++started};
    // With every channel busy, one sound more would hardly be heard.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0 || !clip.GetSamples()) return voice;

    Mix_Volume(channel, ToMixerVolume(volume));
    Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(clip.GetSamples().get()), loop ? -1 : 0);
    channels[channel] = {voice, clip.GetSamples()};
    return voice;
  }

  void SetPaused(VoiceId voice, bool paused) override {
    if (const auto channel = ChannelOf(voice)) (paused ? Mix_Pause : Mix_Resume)(*channel);
  }

  void SetVolume(VoiceId voice, float volume) override {
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, ToMixerVolume(volume));
  }

  void Stop(VoiceId voice) override {
    if (const auto channel = ChannelOf(voice)) {
      Mix_HaltChannel(*channel);
      channels[*channel] = {};
    }
  }

 private:
  struct Channel {
    VoiceId voice{};
    Ref<void> samples;  // a sound plays to its end even if its clip is released meanwhile
  };

  static int ToMixerVolume(float volume) { return static_cast<int>(Clamp01(volume) * kHeadroom * MIX_MAX_VOLUME); }

  std::optional<int> ChannelOf(VoiceId voice) const {
    for (int channel = 0; channel < kChannelCount; ++channel) {
      if (channels[channel].voice == voice) return channel;
    }
    return std::nullopt;
  }

  std::array<Channel, kChannelCount> channels;
  uint64_t started = 0;
};

}  // namespace

Ref<IAudioOutput> OpenSoundDevice() {
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (hasDriver &&
      Mix_OpenAudioDevice(kSampleRate, MIX_DEFAULT_FORMAT, kSpeakerCount, kBufferFrames, nullptr, 0) == 0) {
    return Make<SoundDevice>();
  }

  LogWarning(std::string("No sound device, so the game plays in silence: ") + SDL_GetError());
  if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return Make<SilentAudioOutput>();
}

}  // namespace platform
