/*
 * Works out how long a sound lasts without decoding it. ReadSoundLength picks a parser by the
 * first four bytes. Both parsers read their numbers through LittleEndian and divide them in
 * Duration, which throw when a number lies beyond the file's end or the rate is zero.
 */
#include "platform/audio/sound_file.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace platform {
namespace {

[[noreturn]] void ThrowDamaged() {
  throw std::runtime_error("Not a complete WAV or Ogg Vorbis file");
}

uint64_t LittleEndian(std::string_view file, size_t at, size_t byteCount) {
  // Subtracting after the first test cannot wrap around, as adding the two numbers could.
  if (at > file.size() || byteCount > file.size() - at) ThrowDamaged();
  uint64_t value = 0;
  while (byteCount-- > 0) value = value << 8 | static_cast<uint8_t>(file[at + byteCount]);
  return value;
}

float Duration(uint64_t amount, uint64_t perSecond) {
  if (perSecond == 0) ThrowDamaged();
  return static_cast<float>(static_cast<double>(amount) / static_cast<double>(perSecond));
}

float WaveLength(std::string_view file) {
  constexpr size_t kFirstChunk = 12, kChunkHeader = 8, kByteRateInFormat = 8;
  uint64_t bytesPerSecond = 0;
  for (size_t at = kFirstChunk;;) {
    // The size is read first: past the end of the file this throws, which also ends the search
    // when there is no data chunk.
    const uint64_t size = LittleEndian(file, at + 4, 4);
    const std::string_view name = file.substr(at, 4);
    at += kChunkHeader;
    if (name == "fmt ") bytesPerSecond = LittleEndian(file, at + kByteRateInFormat, 4);
    // A size beyond the end counts as what is there. At 44100 bytes per second, 66150 bytes last
    // 1.5 seconds.
    if (name == "data") return Duration(std::min<uint64_t>(size, file.size() - at), bytesPerSecond);
    // Chunks are padded to an even size: one of 5 bytes moves on by 6.
    at += size + size % 2;
  }
}

float VorbisLength(std::string_view file) {
  constexpr size_t kRateInIdentification = 12, kSampleCountInPage = 6;
  const size_t identification = file.find("\x01vorbis");
  const size_t lastPage = file.rfind(std::string_view("OggS\0", 5));
  if (identification == file.npos || lastPage == file.npos) ThrowDamaged();
  return Duration(LittleEndian(file, lastPage + kSampleCountInPage, 8),
                  LittleEndian(file, identification + kRateInIdentification, 4));
}

}  // namespace

float ReadSoundLength(std::string_view file) {
  if (file.starts_with("RIFF")) return WaveLength(file);
  if (file.starts_with("OggS")) return VorbisLength(file);
  ThrowDamaged();
}

}  // namespace platform
