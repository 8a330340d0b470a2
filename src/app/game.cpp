/*
 * Subscribes the scene log and installs the modules first, then begins the first load without
 * waiting for it.
 */
#include "app/game.h"

#include "platform/scene/scene_loader.h"

namespace app {

void StartGame(Engine& engine) {
  engine.tree->OnSceneLoaded.Subscribe([](const std::string& name) { LogInfo("The scene " + name + " is loaded"); });
  InstallModules(*engine.container);
  LoadScene("PreloadingScene", engine.container).Detach();
}

}  // namespace app
