#pragma once

#include <string>

#include "core/prelude.h"
#include "framework/bus/messages.h"

namespace core {

/// The screen name under which the start-up asks for the lobby.
inline constexpr char kPreloaderScreenName[] = "Preloader";

/// Asks for the lobby, and is answered once it shows.
struct OpenMainSceneRequest : EventBusRequest<DummyResponse> {
  std::string FromScreenName;
};

}  // namespace core
