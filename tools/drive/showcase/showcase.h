#pragma once

#include "platform/host/engine.h"
#include "tools/drive/prelude.h"

namespace drive {

// The showcase puts the framework and the art kit on show without the game. Its content, in content/ here, is built
// apart from the game's and never shipped.

Ref<IFileSystem> ShowcaseContent();

/// Installs the framework and the core, and loads the showcase's scene behind the loading view.
void StartShowcase(Engine& engine);

}  // namespace drive
