#pragma once

#include "platform/assets/asset.h"

namespace platform {

/// A sound that is ready to play. The game knows it by `GetName`: its key without the folder.
class AudioClip : public Asset {
 public:
  AudioClip(float length, Ref<void> samples) : length(length), samples(std::move(samples)) {}

  /// In seconds.
  float GetLength() const { return length; }

  /// What `IAudioOutput::Decode` gave.
  const Ref<void>& GetSamples() const { return samples; }

 private:
  float length;
  Ref<void> samples;
};

}  // namespace platform
