/*
 * Starts the framework without the game and brings up a single demo scene. Installers fill the
 * root container, component types are registered, and a loading request then shows the preloader
 * while one command reports progress and loads the scene. StartShowcase returns before that scene
 * is there.
 */
#include "tools/drive/showcase/showcase.h"

#include "core/installers.h"
#include "core/startup/loading_module.h"
#include "core/startup/loading_view.h"
#include "framework/loading/loading_installer.h"
#include "framework/loading/start_loading_request.h"
#include "framework/modules/core_installer.h"
#include "framework/popups/popups_installer.h"
#include "platform/scene/scene_loader.h"
#include "tools/drive/showcase/demos.h"

namespace drive {
namespace {

/// Takes its time, so that the progress can be seen, and then loads the scene.
class LoadShowcaseCommand final : public BaseCommand {
 public:
  explicit LoadShowcaseCommand(Ref<Container> container)
      : BaseCommand(0, "Showcase"), container(std::move(container)) {}

  Task<> Run() override {
    constexpr int kSteps = 5;
    for (int step = 1; step <= kSteps; ++step) {
      co_await Delay(300ms);
      // The cast avoids integer division, which would give 0 until the last step. Progress goes
      // 0.2, 0.4 and so on to 1.0, over at least 1.5 seconds.
      OnProgressChanged(static_cast<float>(step) / kSteps);
    }
    co_await LoadScene("Showcase/Scene", container);
  }

 private:
  Ref<Container> container;
};

}  // namespace

Ref<IFileSystem> ShowcaseContent() {
  return MakeDiskFileSystem(ProgramFolder() + "/showcase/content");
}

void StartShowcase(Engine& engine) {
  Container& root = *engine.container;
  root.Install<CoreGlobalInstaller>();
  root.Install<PopupsModuleGlobalInstaller>();
  root.Install<LoadingScreenGlobalInstaller>();
  root.Install<GameCoreModuleGlobalInstaller>();
  LoadingModuleGlobalInstaller::RegisterComponents(*engine.registry);
  RegisterDemos(*engine.registry);

  // Comes last: the bus and the view factory are resolved from what the installers bound, and the
  // scene needs the registered components.
  root.Resolve<IEventBus>()->Fire(StartLoadingRequest{.LoadingViewSyncFactory = root.Create<PreloaderViewFactory>(),
                                                      .Commands = {Make<LoadShowcaseCommand>(engine.container)}});
}

}  // namespace drive
