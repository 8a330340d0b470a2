/*
 * Puts the channel before the message, so "SLOTS" and "ready" give "[SLOTS]: ready".
 */
#include "core/providers/debug_provider.h"

#include <string>

namespace core {

void IAppDebugProvider::WriteOn(std::string_view channel, LogLevel level, std::string_view message) {
  Write(level, std::string("[").append(channel).append("]: ").append(message));
}

}  // namespace core
