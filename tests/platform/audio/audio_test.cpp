/*
 * Checks how sound lengths are read from file headers, how the sound device behaves with and
 * without a driver, and how an AudioSource plays. The source tests run on a Stage, where playing
 * is a matter of game time and the recorded list tells which sounds were started.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/audio/audio_source.h"
#include "platform/audio/sound_file.h"
#include "platform/log/log.h"
#include "tests/support/stage.h"

namespace platform {
namespace {

using namespace std::string_literals;

// Half a second of mono at 8,000 bytes a second, after a chunk to skip.
const std::string kWave = "RIFF\xd0\x0f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0"s +
                          "JUNK\2\0\0\0..data\xa0\x0f\0\0"s + std::string(4000, '\x80');

TEST(SoundFile, GivesTheLengthOrAnErrorButNeverReadsOutOfBounds) {
  const std::string ogg = "OggS\0\2........\1vorbis\0\0\0\0\1\x40\x1f\0\0OggS\0\4\xe0\x2e\0\0\0\0\0\0"s;
  EXPECT_EQ(ReadSoundLength(kWave), 0.5f);
  EXPECT_EQ(ReadSoundLength(ogg), 1.5f);
  // The last 14 bytes of the Ogg text are its final page. Each cut ends before that page, and for
  // the wave before its data chunk, so the length can't be known and reading must throw.
  for (size_t size = 0; size < ogg.size() - 14; ++size) {
    EXPECT_THROW(ReadSoundLength(kWave.substr(0, size)), std::runtime_error) << size;
    EXPECT_THROW(ReadSoundLength(ogg.substr(0, size)), std::runtime_error) << size;
  }
}

TEST(SoundDevice, DecodesOnADeviceAndFallsSilentWithoutOne) {
  std::vector<std::string> log;
  const LogCapture capture([&](LogLevel, std::string_view line) { log.emplace_back(line); });

  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Ref<IAudioOutput> output = OpenSoundDevice();
  const auto clip = Make<AudioClip>(0.5f, output->Decode(kWave));
  EXPECT_TRUE(clip->GetSamples());
  EXPECT_THROW(output->Decode("RIFF"), std::runtime_error);
  // The voices are still there, paused, when the output is dropped next. The clip outlives the
  // output, so its samples must too.
  for (int voice = 0; voice < 100; ++voice) output->SetPaused(output->Start(*clip, 1, true), true);
  output = nullptr;

  setenv("SDL_AUDIODRIVER", "missing", 1);
  // Without a device, decoding gives nothing instead of throwing, and opening logs a single line.
  EXPECT_FALSE(OpenSoundDevice()->Decode(kWave));
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_THAT(log, testing::ElementsAre(testing::StartsWith("No sound device")));
}

using AudioSourceTest = Stage;

TEST_F(AudioSourceTest, GoesByGameTimeAndResumesWhereItPaused) {
  Show(R"([{"name": "Speaker", "components": {"AudioSource": {}}}])");
  auto& source = Get<AudioSource>("Speaker");
  // The clip has a length but no samples. Played time is 600 + 300 = 900ms at the first check and
  // 1.1 s at the second, as the pause does not count. Resuming must not show up as a second start.
  source.SetClip(Make<AudioClip>(1.0f, nullptr));
  source.Play();
  RunFor(600ms);
  source.Pause();
  RunFor(2s);
  source.Play();
  RunFor(300ms);
  EXPECT_TRUE(source.IsPlaying());
  RunFor(200ms);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(audio->TakePlayed().size(), 1);
}

TEST_F(AudioSourceTest, LoopsOnlyWhileItIsEnabled) {
  Show(
      R"([{"name": "Speaker", "components": {"AudioSource": {"clip": "Kit/Click", "loop": true, "playOnEnable": true}}}])");
  auto& source = Get<AudioSource>("Speaker");
  RunFor(5s);
  EXPECT_TRUE(source.IsPlaying());
  At("Speaker").SetActive(false);
  // The node is inactive, so this call is ignored and the list below holds just the first start.
  source.PlayOneShot(source.GetClip());
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_THAT(audio->TakePlayed(), testing::ElementsAre(testing::FieldsAre("Click", 0, true)));
}

}  // namespace
}  // namespace platform
