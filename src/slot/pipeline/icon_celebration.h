#pragma once

#include "slot/model/entities.h"

namespace slot {

enum class IconSounds { Silent, FirstIcon };

/// The moment before a feature or its popup: the icons that brought it play for two seconds. The pause is made even if
/// the screen shows none.
Task<> CelebrateIcons(Ref<const MachineViewEntity> screen, std::string iconId, IconSounds sounds,
                      CancellationToken token);

}  // namespace slot
