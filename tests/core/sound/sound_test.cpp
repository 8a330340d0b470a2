/*
 * Runs the music and effects managers, the sound components and the vibration manager against test
 * devices. SetUp builds the asset library, binds the store and the log, installs the sound module
 * and resolves both managers. The sound tests then issue calls and compare three records: the
 * clips started since the last look, the number of sources playing now, and the lines logged.
 */
#include <gmock/gmock.h>

#include "core/providers/debug_provider.h"
#include "core/sound/sound_components.h"
#include "core/sound/sound_installer.h"
#include "core/vibration/vibration_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/registration.h"
#include "platform/scene/content_kinds.h"
#include "platform/scene/template.h"
#include "tests/support/stage.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct RecordingLog : IAppDebugProvider {
  void Init() override {}
  void Write(LogLevel, std::string_view line) override { lines.emplace_back(line); }

  std::vector<std::string> lines;
};

/// The managers on the game's own audio sources and kit sounds.
class SoundTest : public Stage {
 protected:
  void SetUp() override {
    RegisterSoundComponents(*registry);
    ShowUi("[]");
    assets = Make<AssetLibrary>(AssetOrigins{MakeDiskFileSystem(ProgramFolder() + "/content"), dataFolder, http, work});
    AddContentKinds(*assets, registry);
    AddAudioKinds(*assets, audio);

    container->BindInstance<IKeyValueStore>(store);
    container->BindInstance<IAppDebugProvider>(log);
    container->Install<SoundInstaller>();
    music = container->Resolve<IMusicManager>();
    fx = container->Resolve<IFXManager>();
    // The effect clips are also given to the music manager, so the tests can play names such as
    // "Win" as music.
    music->Add(container->Resolve<SoundConfig>()->fxClips);
  }

  // Reading the list also empties it, so a bare call to Started() discards whatever began before
  // the step under test.
  std::vector<std::string> Started() {
    std::vector<std::string> names;
    for (const auto& played : audio->TakePlayed()) names.push_back(played.clip + (played.loop ? " looped" : ""));
    return names;
  }

  // Counts sources under the persistent root, whether they play music, a loop or a single effect.
  int Sounding() {
    const auto sources = tree->GetPersistentRoot().GetComponentsInChildren<AudioSource>();
    return static_cast<int>(
        std::count_if(sources.begin(), sources.end(), [](auto source) { return source->IsPlaying(); }));
  }

  // Sets the flag through the reference the manager hands out, then passes that same object back
  // for ChangeState to apply.
  static void Switch(ISoundManager& manager, bool on) {
    SoundState& state = manager.GetCurrentState();
    state.Enabled = on;
    manager.ChangeState(state);
  }

  Ref<IKeyValueStore> store = Make<FileKeyValueStore>(dataFolder);
  Ref<RecordingLog> log = Make<RecordingLog>();
  Ref<IMusicManager> music;
  Ref<IFXManager> fx;
};

TEST_F(SoundTest, TheTopOfTheOverrideStackPlaysFromItsBeginning) {
  music->Play("Win");
  music->PlayOverride("Coins");
  music->PlayOverride("Tick");
  Started();
  // Coins lies below Tick in the stack, yet removing it starts Tick again; removing Tick then
  // brings back the base clip Win, also from its start.
  music->RemoveOverride("Coins");
  music->RemoveOverride("Tick");
  EXPECT_THAT(Started(), ElementsAre("Tick looped", "Win looped"));

  // An unknown name still takes the top of the stack, which silences the music without a log line.
  music->PlayOverride("Unknown");
  EXPECT_EQ(Sounding(), 0);
  music->Play("Fanfare");
  music->RemoveOverride("Unknown");
  // One start comes from Play while the unknown override is in place, the other from its removal.
  EXPECT_THAT(Started(), ElementsAre("Fanfare looped", "Fanfare looped"));

  // Fanfare was started with Play and not as an override, but RemoveOverride ends it all the same.
  music->RemoveOverride("Fanfare");
  EXPECT_EQ(Sounding(), 0);
  EXPECT_FALSE(music->IsClipPlaying("Fanfare"));
  EXPECT_THAT(log->lines, IsEmpty());
}

TEST_F(SoundTest, MusicThatIsSwitchedOffWaitsAcrossScenesAndTheSwitchIsSaved) {
  Switch(*music, false);
  music->Play("Win");
  music->Resume();
  EXPECT_THAT(Started(), IsEmpty());
  // While music is off the clip is still remembered as current, so it counts as playing and has a
  // duration although no source sounds.
  EXPECT_TRUE(music->IsClipPlaying("Win"));
  EXPECT_GT(music->GetCurrentClipDuration(), 0);
  container->Resolve<ISoundPrefsStorage>()->Save();
  EXPECT_EQ(store->GetString("sound-prefs"), R"({"MusicState":{"Enabled":false},"FxState":{"Enabled":true}})");

  Finish(tree->ReplaceScene("Next"));
  // Switching on starts the remembered clip, even though the scene has changed since Play was
  // called.
  Switch(*music, true);
  EXPECT_THAT(Started(), ElementsAre("Win looped"));
}

TEST_F(SoundTest, EffectsThatAreOffAreNotEvenLookedUpButLoopsAre) {
  fx->PlayLoop("Tick", {});
  fx->PauseLoop();
  Switch(*fx, false);
  // Resuming has no effect while effects are off; Tick stays paused until the second ResumeLoop
  // below.
  fx->ResumeLoop();
  fx->Play("Click");
  fx->Play("Unknown");
  fx->PlayLoop("Coins", {});
  fx->PlayLoop("Lost", {});
  EXPECT_EQ(Sounding(), 0);
  // Play("Unknown") leaves no line because the lookup is skipped while effects are off, whereas
  // PlayLoop looks its clip up first and so reports "Lost".
  EXPECT_THAT(log->lines, ElementsAre("[Sound]: Audio clip not found Lost"));

  Switch(*fx, true);
  fx->ResumeLoop();
  EXPECT_EQ(Sounding(), 1);
  // Resuming is not a new start, so Tick is listed once, and Coins, requested while effects were
  // off, is not made up for.
  EXPECT_THAT(Started(), ElementsAre("Tick looped"));
}

TEST_F(SoundTest, ALoopHoldsOneSourceUntilItIsStoppedOrCancelled) {
  const CancellationSource first, second;
  // The repeated Tick takes no second source, so Tick, Coins, Win and Error fill the four sources
  // and Click is turned away.
  for (const char* name : {"Tick", "Tick", "Coins", "Win", "Error", "Click"}) fx->PlayLoop(name, first.Token());
  EXPECT_EQ(Sounding(), 4);
  EXPECT_THAT(log->lines, ElementsAre("All loop audio sources are busy!"));

  fx->StopLoop("Tick");
  // The restarted Tick belongs to the second token, so cancelling the first ends Coins, Win and
  // Error and leaves one source sounding.
  fx->PlayLoop("Tick", second.Token());
  first.Cancel();
  EXPECT_EQ(Sounding(), 1);
  second.Cancel();
  // A token that is already cancelled keeps the loop from sounding at all.
  fx->PlayLoop("Tick", second.Token());
  EXPECT_EQ(Sounding(), 0);
}

TEST_F(SoundTest, AnEmptyEntryIsReportedAndPassedOver) {
  const AudioClips kit = container->Resolve<SoundConfig>()->fxClips;
  fx->Remove(kit);
  // The clip goes in twice, so the single Remove below still leaves one copy to be found and
  // played.
  fx->Add(AudioClips{nullptr, kit[0], kit[0]});
  fx->Remove(kit[0]);
  EXPECT_EQ(fx->GetClipByNameDuration("Click"), kit[0]->GetLength());
  // A name that is no longer registered has a duration of 0 rather than raising an error.
  EXPECT_EQ(fx->GetClipByNameDuration("Win"), 0);
  fx->Play("Click");
  EXPECT_THAT(Started(), ElementsAre("Click"));
  EXPECT_THAT(log->lines, ElementsAre("[Sound]: START missing ref from Click", "[Sound]: NULL", "[Sound]: Click",
                                      "[Sound]: END missing ref from Click"));
}

TEST_F(SoundTest, AKitButtonClicksAndAComponentsLoopEndsWithIt) {
  const auto button = Instantiate(assets->LoadNow<Template>("Kit/Tappable"), container, root);
  button->SetSize({100, 100});
  const auto component = container->Create<AudioComponent>();
  button->AddComponent(component);
  component->PlayFxLoop("Coins");
  Tap({});
  EXPECT_THAT(Started(), ElementsAre("Coins looped", "Click"));
  button->Destroy();
  // Gives the sounds time to end after the button is gone; a click still playing would be counted
  // as well.
  RunFor(5s);
  EXPECT_EQ(Sounding(), 0);
}

TEST(Vibration, ObeysTheStoredPreference) {
  struct Haptics : IHaptics {
    void Play(HapticEffect effect) override { played.push_back(effect); }
    std::vector<HapticEffect> played;
  };
  const auto haptics = Make<Haptics>();
  const auto store = Make<FileKeyValueStore>(MakeMemoryFileSystem());
  // Nothing is stored yet, so this shows that vibration is on by default.
  VibrationManager(Make<VibrationPrefsStorage>(store), haptics).Vibrate(VibrationType::LightImpact);
  store->SetString("vibration-prefs", R"({"State": {"Enabled": false}})");
  // The manager and its storage are built anew so that the preference written above is read.
  VibrationManager(Make<VibrationPrefsStorage>(store), haptics).Vibrate(VibrationType::Success);
  EXPECT_THAT(haptics->played, ElementsAre(HapticEffect::LightImpact));
}

}  // namespace
}  // namespace core
