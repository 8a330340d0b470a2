#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "framework/bus/messages.h"
#include "platform/scene/node.h"

namespace core {

/// A small view that another module puts at the edge of a screen.
class IWidgetView : public virtual Object {
 public:
  virtual Handle<Node> WidgetObject() const = 0;
  /// Gets out of the way, as before a spin.
  virtual void Hide() = 0;
};

enum class WidgetAnchor { Right, Left };

struct WidgetDto {
  std::string widgetId;
  int priority = 0;  // the lowest comes first
  WidgetAnchor anchor = WidgetAnchor::Right;
};

struct GetExternalWidgetConfigResponse {
  std::vector<WidgetDto> Widgets;
};

struct GetExternalWidgetConfigRequest : EventBusRequest<GetExternalWidgetConfigResponse> {
  std::string Place;
  platform::CancellationToken CancellationToken;
};

struct GetExternalWidgetResponse {
  Handle<IWidgetView> widget;
};

struct GetExternalWidgetRequest : EventBusRequest<GetExternalWidgetResponse> {
  std::string Place;
  std::string WidgetId;
  platform::CancellationToken CancellationToken;
};

}  // namespace core
