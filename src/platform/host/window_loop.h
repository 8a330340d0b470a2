#pragma once

#include "platform/host/engine.h"
#include "platform/render/window.h"

namespace platform {

/// Runs and draws frames in real time, at the game's target frame rate, until the player closes the window.
/// `onShown` hears how long each frame took, without the wait for the next.
void RunInWindow(Engine& engine, Window& window, const std::function<void(Seconds)>& onShown = {});

}  // namespace platform
