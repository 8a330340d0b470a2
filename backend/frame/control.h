#pragma once

#include "backend/frame/call.h"

namespace backend {

/// Carries out control commands in the order given, and gives what they read. Throws at the first that is wrong.
Json RunCommands(Call& call, const Json& commands);

}  // namespace backend
