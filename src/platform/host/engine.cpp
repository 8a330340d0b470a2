/*
 * Assembles the platform and drives its frames. Construction sets the culture, fills the asset
 * library and component registry, and then binds everything in the container that both scene roots
 * receive. Each frame first takes in finished outside work and input, then updates, animates,
 * removes doomed nodes and lays out what is left.
 */
#include "platform/host/engine.h"

#include "platform/anim/registration.h"
#include "platform/assets/asset_library.h"
#include "platform/audio/registration.h"
#include "platform/log/log.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/content_kinds.h"

namespace platform {
namespace {

/// For the steps that raise events: the others log their own errors.
void LoggingErrors(const std::function<void()>& step) {
  try {
    step();
  } catch (...) {
    LogUnhandled();
  }
}

}  // namespace

// `given` is moved from at once, so the later initialisers read `outside`, which is declared
// before them. "content/" is appended as it stands, so `backendUrl` has to end with a slash.
Engine::Engine(Outside given)
    : outside(std::move(given)),
      registry(Make<ComponentRegistry>()),
      assets(Make<AssetLibrary>(AssetOrigins{.shipped = outside.content,
                                             .cache = outside.files,
                                             .http = outside.http,
                                             .work = outside.work,
                                             .downloadUrl = outside.settings->backendUrl + "content/"})) {
  Culture::SetCurrent(outside.culture);
  AddPlatformContent();
  BindServices();
}

// The loop is shut down while the tree, assets and container still exist, since members are
// destroyed only after this body.
Engine::~Engine() {
  loop.Shutdown();
  Culture::SetCurrent(Culture::Invariant());
}

void Engine::AddPlatformContent() {
  AddContentKinds(*assets, registry);
  AddDrawingKinds(*assets, outside.pixelDecoding);
  AddAnimationKinds(*assets);
  AddAudioKinds(*assets, outside.audio);
  RegisterDrawingComponents(*registry);
  RegisterAnimationComponents(*registry);
  RegisterAudioComponents(*registry);
}

void Engine::BindServices() {
  container->BindInstance<AppSettings>(outside.settings);
  container->BindInstance<IClock>(outside.clock);
  container->BindInstance<IRandom>(outside.random);
  container->BindInstance<IHttpTransport>(outside.http);
  container->BindInstance<IBackgroundWork>(outside.work);
  container->BindInstance<IFileSystem>(outside.files);
  container->BindInstance<IAudioOutput>(outside.audio);
  outside.device->BindServices(*container);

  container->BindInstance<SceneTree>(tree);
  container->BindInstance<ComponentRegistry>(registry);
  container->BindInstance<AssetLibrary>(assets);
  tree->GetSceneRoot().SetContainer(container);
  tree->GetPersistentRoot().SetContainer(container);
}

// Results of requests and background work arrive before input and updates, so the game can react
// to them within the same frame.
void Engine::RunFrame(Seconds elapsed, const std::function<void()>& readInput) {
  LoggingErrors([this] { outside.http->Poll(); });
  outside.work->Poll();
  if (readInput) LoggingErrors(readInput);

  // The loop goes first because the tree takes its delta from it. A stall of 2 s is passed on as
  // 0.25 s.
  loop.Update(std::min(elapsed, kLongestStep).count());
  tree->Update(loop.DeltaTime());
  loop.Animate();
  tree->Animate(loop.DeltaTime());
  loop.EndFrame();
  // Doomed nodes last through the updates and animation, and go before the layout so that it does
  // not count them.
  LoggingErrors([this] { tree->DestroyDoomed(); });
  tree->Layout();
}

void Engine::Quit() {
  LoggingErrors([this] { tree->OnQuit(); });
}

}  // namespace platform
