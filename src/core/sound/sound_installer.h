#pragma once

#include "core/prelude.h"
#include "platform/di/container.h"

namespace platform {
class ComponentRegistry;
}

namespace core {

/// Binds the two sound managers, each on an audio source of its own that outlives the scenes, and what they need.
class SoundInstaller : public Installer {
 public:
  void InstallBindings() override;
};

void RegisterSoundComponents(ComponentRegistry& registry);

}  // namespace core
