/*
 * Starts all icons of one id together and then waits a fixed time.
 */
#include "slot/pipeline/icon_celebration.h"

#include "slot/machine/icon_view.h"

namespace slot {
namespace {

constexpr Seconds kCelebrationTime = 2s;

}  // namespace

Task<> CelebrateIcons(Ref<const MachineViewEntity> screen, std::string iconId, IconSounds sounds,
                      CancellationToken token) {
  const auto icons = IconViewsOf(*screen, {iconId});
  if (sounds == IconSounds::FirstIcon && !icons.empty()) icons.front()->PlayIconSound();
  // Detached, so the pause neither grows nor shrinks with the length of the animations.
  for (const auto& icon : icons) icon->Animate().Detach();
  co_await Delay(kCelebrationTime, token);
}

}  // namespace slot
