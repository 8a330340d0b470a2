#pragma once

#include <string>

#include "app/prelude.h"
#include "platform/device/app_settings.h"

namespace app {

/// The build's settings, with those of the environment in their place, and `backendUrl` over both unless it is empty.
/// Throws, with a message for the player, when one is missing or the URL cannot be used.
AppSettings LoadSettings(const std::string& backendUrl);

}  // namespace app
