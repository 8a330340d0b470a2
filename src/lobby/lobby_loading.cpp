/*
 * Shows the lobby as a step of a loading run, reporting progress before and after and logging an
 * event at the end, and supplies the asset keys of the loading view for that run.
 */
#include "lobby/lobby_loading.h"

#include "core/startup/loading_view.h"

namespace lobby {

Task<> ShowLobbyOrError(Ref<ILobbyViewManager> viewManager, Ref<StartOver> startOver, std::string fromScreenName) {
  try {
    co_await viewManager->Show(fromScreenName);
  } catch (const std::exception&) {
    // Not awaited, so the rethrow reaches the caller without waiting for the offer to finish.
    startOver->OfferAnotherTry().Detach();
    throw;
  }
}

ShowLobbyCommand::ShowLobbyCommand(Ref<IAnalyticsManager> analyticsManager, Ref<ILobbyViewManager> viewManager,
                                   Ref<StartOver> startOver, FromScreenName fromScreenName)
    : BaseCommand(1000, "ShowLobbyCommand"),
      analyticsManager(std::move(analyticsManager)),
      viewManager(std::move(viewManager)),
      startOver(std::move(startOver)),
      fromScreenName(*fromScreenName) {}

Task<> ShowLobbyCommand::Run() {
  OnProgressChanged(0.4f);
  co_await ShowLobbyOrError(viewManager, startOver, fromScreenName);
  OnProgressChanged(0.9f);
  analyticsManager->LogEvent(kLobbyLoadedEvent).Detach();
}

std::string LobbySceneLoadingViewFactoryKeysProvider::GetLoaderKey() const {
  return kDefaultLoaderViewKey;
}

std::string LobbySceneLoadingViewFactoryKeysProvider::GetConfigKey() const {
  std::string module = fromScreenName;
  // Asset keys carry no spaces: "Lucky Reels" gives "LuckyReelsModule/LobbyLoadingConfig".
  std::erase(module, ' ');
  return module + "Module/LobbyLoadingConfig";
}

}  // namespace lobby
