#pragma once

#include "platform/async/object.h"

namespace platform {

class AssetLibrary;
class ComponentRegistry;
class IAudioOutput;

/// Teaches the library the kind "sound", decoded for that output.
void AddAudioKinds(AssetLibrary& library, Ref<const IAudioOutput> output);

void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace platform
