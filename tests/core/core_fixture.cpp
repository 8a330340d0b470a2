/*
 * Builds the container that the core tests run in, then drives it by hand. The constructor binds
 * simulated platform services, installs the real core modules and finally swaps a few bindings for
 * test versions. Requests made through the transport end in Serve, which records them and takes
 * the next scripted reply, while RunFrames moves replies and time forward.
 */
#include "tests/core/core_fixture.h"

#include "core/installers.h"
#include "core/providers/log_sinks.h"
#include "framework/modules/core_installer.h"
#include "platform/net/transports.h"
#include "platform/scene/scene_tree.h"

namespace core {

CoreFixture::CoreFixture() {
  root->BindInstance<AppSettings>(settings);
  root->BindInstance<DeviceInfo>(Make<DeviceInfo>(DeviceInfo{"device-id", "Model X", "OS 1"}));
  root->BindInstance<IHttpTransport>(MakeSimulatedTransport([this](const auto& request) { return Serve(request); }));
  root->BindInstance<IFileSystem>(files);
  root->BindInstance<IStore>(store);
  root->BindInstance<DeviceJournal>(journal);
  root->Bind<SceneTree>().Shared();
  root->Bind<IKeyValueStore, FileKeyValueStore>();
  root->Bind<ICrashLog, DesktopCrashLog>();
  root->Bind<IUrlOpener, DesktopUrlOpener>();
  root->Bind<IAttributionService, DesktopAttribution>();
  root->Bind<ISocialService, DesktopSocialService>();
  root->Install<CoreGlobalInstaller>();
  root->Install<GameCoreModuleGlobalInstaller>();

  // The replacements come after the installers, since they change bindings that the installers
  // made in the module's own container.
  const auto module = root->Resolve<Container>("GameCoreModule");
  module->Rebind<IAppDebugProviderWorker, EngineLoggerDebugProviderWorker>();
  module->Unbind<IConnectionLostViewManager>();
  module->BindInstance<IConnectionLostViewManager>(gate);
  root->Resolve<SignalBus>()->Subscribe(Handler<OnSessionStorageChangedSignal>([this] { ++storageChanges; }));
}

// Polls the transport before updating the loop, frame by frame. The default of ten frames covers
// 2.5 seconds.
void CoreFixture::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    root->Resolve<IHttpTransport>()->Poll();
    loop.Update(0.25);
  }
}

std::vector<TextPairs> CoreFixture::DeviceCalls(std::string_view action) const {
  std::vector<TextPairs> calls;
  for (const DeviceRecord& record : journal->records) {
    if (record.action == action) calls.push_back(record.details);
  }
  return calls;
}

// Records the request before choosing the reply, so requests that fail are counted as well.
HttpResponse CoreFixture::Serve(const HttpRequest& request) {
  requests.push_back(request);
  if (replies.empty()) return {.status = 500};
  // Copied, because pop_front destroys the element that front refers to.
  const HttpResponse reply = replies.front();
  replies.pop_front();
  return reply;
}

}  // namespace core
