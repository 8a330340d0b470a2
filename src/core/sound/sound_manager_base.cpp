/*
 * Keeps a list of registered clips and drives one audio source with them. A name is looked up in
 * the list, the clip found is set on the source, and `Resume` starts it only if the stored switch
 * is on. The source itself holds the current clip, so the queries about it read it back from
 * there.
 */
#include "core/sound/sound_manager_base.h"

#include <algorithm>

namespace core {
namespace {

constexpr std::string_view kChannel = "Sound";

}  // namespace

SoundManagerBase::SoundManagerBase(Handle<AudioSource> audioSource, Ref<ISoundPrefsStorage> soundPrefsStorage,
                                   Ref<IAppDebugProvider> appDebugProvider)
    : audioSource(audioSource),
      soundPrefsStorage(std::move(soundPrefsStorage)),
      appDebugProvider(std::move(appDebugProvider)) {}

void SoundManagerBase::Play(std::string_view clipId) {
  if (const Ref<AudioClip> clip = ExpectClip(clipId)) Play(clip);
}

// The clip is set even when the switch is off: nothing sounds then, but it counts as current, and
// switching on later starts it.
void SoundManagerBase::Play(const Ref<AudioClip>& clip) {
  audioSource->SetClip(clip);
  Resume();
}

void SoundManagerBase::Stop() {
  audioSource->Stop();
  // Clearing the clip is what sets this apart from `Pause`: afterwards no clip is current and
  // `Resume` has nothing to pick up.
  audioSource->SetClip(nullptr);
}

void SoundManagerBase::Resume() {
  if (IsSoundEnabled()) audioSource->Play();
}

// Acts on the state passed in and stores nothing, whereas `Resume` asks the stored one; the two
// agree only if the caller changed the stored state first.
void SoundManagerBase::ChangeState(const SoundState& state) {
  if (state.Enabled) {
    audioSource->Play();
  } else {
    audioSource->Pause();
  }
}

void SoundManagerBase::Add(const AudioClips& clips) {
  audioClips.insert(audioClips.end(), clips.begin(), clips.end());
}

void SoundManagerBase::Remove(const AudioClips& clips) {
  for (const auto& clip : clips) Remove(clip);
}

float SoundManagerBase::GetCurrentClipDuration() const {
  const Ref<AudioClip>& clip = audioSource->GetClip();
  return clip ? clip->GetLength() : 0;
}

float SoundManagerBase::GetClipByNameDuration(std::string_view clipId) const {
  for (const auto& clip : audioClips) {
    if (CheckClipId(clip, clipId)) return clip->GetLength();
  }
  return 0;
}

// Takes out one entry at most, the earliest: removing A from A, B, A leaves B, A. A clip that is
// not in the list changes nothing.
void SoundManagerBase::RemoveFirst(AudioClips& clips, const Ref<AudioClip>& clip) {
  if (const auto found = std::find(clips.begin(), clips.end(), clip); found != clips.end()) clips.erase(found);
}

Ref<AudioClip> SoundManagerBase::GetClipById(std::string_view clipId) const {
  for (const auto& clip : audioClips) {
    if (CheckClipId(clip, clipId)) return clip;
    // Only empty entries ahead of the match are noticed. With an empty entry followed by "Click",
    // asking for "Click" logs the report and still returns the clip.
    if (!clip) ReportMissingReference(std::string(clipId));
  }
  return nullptr;
}

Ref<AudioClip> SoundManagerBase::ExpectClip(std::string_view clipId) const {
  Ref<AudioClip> clip = GetClipById(clipId);
  if (!clip) appDebugProvider->LogError(kChannel, "Audio clip not found " + std::string(clipId));
  return clip;
}

bool SoundManagerBase::CheckClipId(const Ref<AudioClip>& clip, std::string_view clipId) {
  return clip && clip->GetName() == clipId;
}

// Logs the whole list between two marker lines, so that the neighbours show where the empty entry
// sits; three entries make five lines.
void SoundManagerBase::ReportMissingReference(const std::string& clipId) const {
  appDebugProvider->LogError(kChannel, "START missing ref from " + clipId);
  for (const auto& clip : audioClips) appDebugProvider->LogError(kChannel, clip ? clip->GetName() : "NULL");
  appDebugProvider->LogError(kChannel, "END missing ref from " + clipId);
}

}  // namespace core
