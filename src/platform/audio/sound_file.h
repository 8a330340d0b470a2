#pragma once

#include <string_view>

namespace platform {

/// The length in seconds of a WAV or Ogg Vorbis file, from its headers alone. Throws for anything else.
float ReadSoundLength(std::string_view file);

}  // namespace platform
