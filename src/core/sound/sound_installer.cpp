/*
 * Wires sound into the container: the stored switches, the application's clip config, and the
 * managers with their audio sources. Each manager's factory instantiates a template and passes on
 * the sources found in it. Those bindings are shared, as a second instance would bring another
 * persistent node and its own playback state.
 */
#include "core/sound/sound_installer.h"

#include "core/sound/fx_manager.h"
#include "core/sound/music_manager.h"
#include "core/sound/sound_components.h"
#include "platform/assets/asset_library.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/template.h"

namespace core {
namespace {

std::vector<Handle<AudioSource>> CreateSources(Container& container, const std::string& key) {
  const Handle<Node> node = Instantiate(container.Resolve<AssetLibrary>()->LoadNow<Template>(key), RefTo(&container));
  // Without this the node would go with its scene, while the shared manager went on holding
  // handles to its sources.
  node->KeepAcrossScenes();
  return node->GetComponentsInChildren<AudioSource>();
}

}  // namespace

void SoundInstaller::InstallBindings() {
  container->Bind<ISoundPrefsStorage, SoundPrefsStorage>().Shared();
  container
      ->BindFactory<SoundConfig>(
          [](Container& from) { return from.Resolve<AssetLibrary>()->LoadNow<SoundConfig>("SoundConfig"); })
      .Shared();
  // `at(0)` throws if the template has no audio source; any beyond the first go unused.
  container
      ->BindFactory<IMusicManager>(
          [](Container& from) { return from.Create<MusicManager>(CreateSources(from, "MusicAudioSource").at(0)); })
      .Shared();
  container
      ->BindFactory<IFXManager>(
          [](Container& from) { return from.Create<FXManager>(CreateSources(from, "FXAudioSource").at(0)); })
      .Shared();
  container
      ->BindFactory<LoopAudioSourceManager>([](Container& from) {
        // Takes the whole list, unlike the two managers above, which take one source each.
        return from.Create<LoopAudioSourceManager>(CreateSources(from, "FXLoopAudioSources"));
      })
      .Shared();
}

void RegisterSoundComponents(ComponentRegistry& registry) {
  registry.Add<AudioComponent, ButtonSound>();
  registry.AddConfig<SoundConfig>();
}

}  // namespace core
