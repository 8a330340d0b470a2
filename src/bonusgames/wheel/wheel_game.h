#pragma once

#include "bonusgames/prelude.h"
#include "platform/di/container.h"

namespace bonusgames {

class ISpinTheWheelViewManager : public virtual Object {};

/// The wheel: the player calls a colour for each spin and collects multipliers, until the backend ends the game.
struct SpinTheWheelBonusGameInstaller {
  static void InstallBindings(Container& game);
};

}  // namespace bonusgames
