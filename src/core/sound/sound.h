#pragma once

// What the game's modules use of sound. A clip's name is its key without the folder: "Kit/Click" is "Click".

#include <string_view>
#include <vector>

#include "core/sound/sound_prefs.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/config.h"

namespace core {

using AudioClips = std::vector<Ref<AudioClip>>;

/// The clips of the application, or of one module, which adds them to the managers for as long as it is loaded.
struct SoundConfig : Config {
  AudioClips musicClips;
  AudioClips fxClips;

  void Fields(auto& field) {
    field("musicClips", musicClips);
    field("fxClips", fxClips);
  }
};

/// Plays registered clips by name, as far as the player's switch allows. An unknown name is logged.
class ISoundManager : public virtual Object {
 public:
  virtual void Play(std::string_view clipId) = 0;
  virtual void Play(const Ref<AudioClip>& clip) = 0;
  virtual void Stop() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;

  /// To flip the switch, change the stored state that `GetCurrentState` gives, not a copy, and pass that in.
  virtual void ChangeState(const SoundState& state) = 0;
  virtual SoundState& GetCurrentState() = 0;

  /// A clip may be registered more than once, and `Remove` undoes one `Add`. Of two with one name the first counts.
  virtual void Add(const Ref<AudioClip>& clip) = 0;
  virtual void Add(const AudioClips& clips) = 0;
  virtual void Remove(const Ref<AudioClip>& clip) = 0;
  virtual void Remove(const AudioClips& clips) = 0;

  /// In seconds; 0 if there is no such clip.
  virtual float GetCurrentClipDuration() const = 0;
  virtual float GetClipByNameDuration(std::string_view clipId) const = 0;

  /// Whether that is the current clip, even if it is paused or switched off. A one-shot is never the current clip.
  virtual bool IsClipPlaying(std::string_view clipId) const = 0;
  virtual bool IsClipPlaying(const Ref<AudioClip>& clip) const = 0;
};

/// One looping track, and a stack of tracks that override it. `Play` empties the stack.
class IMusicManager : public virtual ISoundManager {
 public:
  virtual void PlayOverride(const Ref<AudioClip>& clip) = 0;
  /// Whatever is then on top starts from its beginning; with nothing left, the music stops.
  virtual void RemoveOverride(const Ref<AudioClip>& clip) = 0;

  /// An unknown name is not logged here: it overrides the music with silence.
  virtual void PlayOverride(std::string_view clipId) = 0;
  virtual void RemoveOverride(std::string_view clipId) = 0;
};

/// Effects: `Play` gives one-shots, which overlap. Loops are apart from them, also for `Stop` and `Pause`.
class IFXManager : public virtual ISoundManager {
 public:
  /// Until `StopLoop`, or until the token is cancelled. A clip that loops already is left as it is.
  virtual void PlayLoop(std::string_view clipId, CancellationToken token) = 0;
  virtual void PlayLoop(const Ref<AudioClip>& clip, CancellationToken token) = 0;
  virtual void StopLoop(std::string_view clipId) = 0;
  virtual void StopLoop(const Ref<AudioClip>& clip) = 0;
  virtual void PauseLoop() = 0;
  virtual void ResumeLoop() = 0;
};

}  // namespace core
