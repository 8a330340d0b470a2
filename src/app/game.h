#pragma once

#include "app/prelude.h"
#include "platform/host/engine.h"

namespace app {

/// Installs every module of the game, in order, and runs nothing yet.
void InstallModules(Container& root);

/// Installs the modules and begins to load the first scene, from which the start-up takes over.
void StartGame(Engine& engine);

}  // namespace app
