/*
 * Keeps a list of sounding voices and counts down in game time what each has left, while the
 * output makes the sound. Play and PlayOneShot add voices through Start, OnUpdate drops those
 * whose time is up, and Stop ends them all. At most one voice is the source's own clip, because
 * Play calls StopClip before it starts another.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <limits>

namespace platform {

void AudioSource::SetClip(Ref<AudioClip> newClip) {
  StopClip();
  clip = std::move(newClip);
}

void AudioSource::SetVolume(float newVolume) {
  volume = newVolume;
  for (const Voice& voice : voices) output->SetVolume(voice.id, AudibleVolume());
}

void AudioSource::SetMute(bool muted) {
  mute = muted;
  SetVolume(volume);
}

void AudioSource::Play() {
  const auto isPausedClip = [](const Voice& voice) { return !voice.isOneShot && voice.paused; };
  // A paused clip is left for the SetPaused below to resume; otherwise the clip restarts. That
  // call resumes paused one-shots too.
  if (std::none_of(voices.begin(), voices.end(), isPausedClip)) {
    StopClip();
    Start(clip, false);
  }
  SetPaused(false);
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& shot) {
  Start(shot, true);
}

void AudioSource::Pause() {
  SetPaused(true);
}

void AudioSource::Stop() {
  for (const Voice& voice : std::exchange(voices, {})) output->Stop(voice.id);
}

bool AudioSource::IsPlaying() const {
  return std::any_of(voices.begin(), voices.end(), [](const Voice& voice) { return !voice.paused; });
}

void AudioSource::OnEnabled() {
  if (playOnEnable) Play();
}

void AudioSource::OnUpdate(float deltaTime) {
  for (Voice& voice : voices) {
    if (!voice.paused) voice.secondsLeft -= deltaTime;
  }
  std::erase_if(voices, [](const Voice& voice) { return voice.secondsLeft <= 0; });
}

void AudioSource::Start(const Ref<AudioClip>& sound, bool isOneShot) {
  if (!sound || !IsActiveAndEnabled()) return;
  const bool endless = loop && !isOneShot;
  // A looping clip has infinite time left, which no subtraction in OnUpdate brings down.
  const float seconds = endless ? std::numeric_limits<float>::infinity() : sound->GetLength();
  voices.push_back({output->Start(*sound, AudibleVolume(), endless), seconds, isOneShot});
}

void AudioSource::StopClip() {
  const auto own = std::find_if(voices.begin(), voices.end(), [](const Voice& voice) { return !voice.isOneShot; });
  if (own == voices.end()) return;
  output->Stop(own->id);
  voices.erase(own);
}

void AudioSource::SetPaused(bool paused) {
  for (Voice& voice : voices) {
    // The exchange gives the old state, so the output hears of real changes only.
    if (std::exchange(voice.paused, paused) != paused) output->SetPaused(voice.id, paused);
  }
}

}  // namespace platform
