/*
 * Turns the bytes of a sound asset into an AudioClip, and makes the AudioSource component known to
 * the registry.
 */
#include "platform/audio/registration.h"

#include "platform/assets/asset_library.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sound_file.h"
#include "platform/scene/component_registry.h"

namespace platform {

void AddAudioKinds(AssetLibrary& library, Ref<const IAudioOutput> output) {
  library.AddKind("sound", [output](AssetSource source) -> AssetFinisher {
    // Both values are worked out here, so a damaged file throws before there is a finisher.
    return [length = ReadSoundLength(source.bytes), samples = output->Decode(source.bytes)](AssetContext&) {
      return Make<AudioClip>(length, samples);
    };
  });
}

void RegisterAudioComponents(ComponentRegistry& registry) {
  registry.Add<AudioSource>();
}

}  // namespace platform
