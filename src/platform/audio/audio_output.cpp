/*
 * Notes what starts and at what game time, then lets the silent output hand out the voice id.
 */
#include "platform/audio/audio_output.h"

#include "platform/async/loop.h"
#include "platform/audio/audio_clip.h"

namespace platform {

VoiceId RecordingAudioOutput::Start(const AudioClip& clip, float volume, bool loop) {
  played.push_back({clip.GetName(), Loop::Current().Time(), loop});
  return SilentAudioOutput::Start(clip, volume, loop);
}

}  // namespace platform
