#pragma once

#include "platform/host/engine.h"
#include "platform/render/window.h"

namespace platform {

/// Runs and draws frames in real time, at the game's target frame rate, until the player closes the window.
void RunInWindow(Engine& engine, Window& window);

}  // namespace platform
