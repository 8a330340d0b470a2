#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "framework/bus/messages.h"
#include "platform/scene/node.h"

namespace core {

enum class TopPanelButtonTypes { Back, Shop, Settings, PiggyBank };

/// Input stays locked until this is answered.
struct TopPanelButtonPressedRequest : EventBusRequest<DummyResponse> {
  TopPanelButtonTypes ButtonType = TopPanelButtonTypes::Back;
  std::string ScreenName;
};

struct GetExternalUIForTopPanelResponse {
  std::vector<Handle<Node>> InstantiatedObjects;
};

/// Asks for the objects that other modules add to the panel.
struct GetExternalUIForTopPanelRequest : EventBusRequest<GetExternalUIForTopPanelResponse> {};

}  // namespace core
