#pragma once

#include "framework/prelude.h"
#include "platform/device/device.h"

namespace framework {

/// Keeps the screen awake while the game plays by itself.
class ScreenSleepHelper : public virtual Object {
 public:
  explicit ScreenSleepHelper(Ref<IScreen> screen) : screen(std::move(screen)) {}

  void DisableScreenSleep() const { screen->SetSleepAllowed(false); }
  /// Back to the system's own setting.
  void EnableScreenSleep() const { screen->SetSleepAllowed(true); }

 private:
  Ref<IScreen> screen;
};

}  // namespace framework
