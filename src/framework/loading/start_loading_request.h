#pragma once

#include "framework/bus/messages.h"
#include "framework/commands/command.h"
#include "framework/loading/loading_view.h"

namespace framework {

/// Runs the commands behind a loading view. It is answered when the view has gone, whatever failed on the way.
struct StartLoadingRequest : EventBusRequest<DummyResponse> {
  Ref<IFactoryAsync<ILoadingView>> LoadingViewSyncFactory;
  CommandList Commands;
  platform::CancellationToken CancellationToken;  // for the factory only
};

}  // namespace framework
