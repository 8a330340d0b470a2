/*
 * Plays effects once or in loops. `FXManager` checks the sound setting before it starts or resumes
 * anything, then leaves loops to `LoopAudioSourceManager`, which lends out a fixed set of sources
 * and tells from the clip each one holds whether it is free. Stopping and pausing skip that check,
 * so a loop can still be ended after sound is switched off.
 */
#include "core/sound/fx_manager.h"

namespace core {

LoopAudioSourceManager::LoopAudioSourceManager(const std::vector<Handle<AudioSource>>& sources,
                                               Ref<IAppDebugProvider> appDebugProvider)
    : appDebugProvider(std::move(appDebugProvider)) {
  for (const auto& source : sources) additionalLoopSources.push_back({.source = source});
}

void LoopAudioSourceManager::Play(const Ref<AudioClip>& clip, const CancellationToken& token) {
  // A clip that is already looping keeps its first token; the new one is ignored.
  if (!clip || FindHolding(clip)) return;
  LoopSource* loop = FindHolding(nullptr);
  if (!loop) {
    appDebugProvider->LogError("All loop audio sources are busy!");
    return;
  }
  loop->source->SetLoop(true);
  loop->source->SetClip(clip);
  loop->source->Play();
  // Captures the clip rather than the source, so cancelling goes through the same lookup as a
  // direct `Stop`.
  loop->stopOnCancel = token.Register([self = RefTo(this), clip] { self->Stop(clip); });
}

void LoopAudioSourceManager::Stop(const Ref<AudioClip>& clip) {
  LoopSource* loop = clip ? FindHolding(clip) : nullptr;
  if (!loop) return;
  // This frees the source: `FindHolding(nullptr)` can now return it.
  loop->source->SetClip(nullptr);
  loop->stopOnCancel.Dispose();  // that token has no say in a later loop of the same clip
}

void LoopAudioSourceManager::Pause() {
  for (const LoopSource& loop : additionalLoopSources) loop.source->Pause();
}

void LoopAudioSourceManager::Resume() {
  for (const LoopSource& loop : additionalLoopSources) loop.source->Play();
}

LoopAudioSourceManager::LoopSource* LoopAudioSourceManager::FindHolding(const Ref<AudioClip>& clip) {
  for (LoopSource& loop : additionalLoopSources) {
    // An empty handle is passed over, so it counts as neither free nor busy.
    if (loop.source && loop.source->GetClip() == clip) return &loop;
  }
  return nullptr;
}

FXManager::FXManager(Handle<AudioSource> audioSource, std::vector<Ref<SoundConfig>> configs,
                     Ref<ISoundPrefsStorage> soundPrefsStorage, Ref<IAppDebugProvider> appDebugProvider,
                     Ref<LoopAudioSourceManager> loopAudioSourceManager)
    : SoundManagerBase(audioSource, std::move(soundPrefsStorage), std::move(appDebugProvider)),
      loopAudioSourceManager(std::move(loopAudioSourceManager)) {
  for (const auto& config : configs) SoundManagerBase::Add(config->fxClips);
}

void FXManager::Play(std::string_view clipId) {
  if (IsSoundEnabled()) SoundManagerBase::Play(clipId);
}

void FXManager::Play(const Ref<AudioClip>& clip) {
  if (IsSoundEnabled()) audioSource->PlayOneShot(clip);
}

void FXManager::PlayLoop(const Ref<AudioClip>& clip, CancellationToken token) {
  // With sound off no source takes the clip, so a later `ResumeLoop` cannot bring this loop back.
  if (IsSoundEnabled()) loopAudioSourceManager->Play(clip, token);
}

void FXManager::ResumeLoop() {
  if (IsSoundEnabled()) loopAudioSourceManager->Resume();
}

}  // namespace core
