#include "lobby/lobby_loading.h"

#include "core/startup/loading_view.h"

namespace lobby {

Task<> ShowLobbyOrError(Ref<ILobbyViewManager> viewManager, Ref<ISomethingWentWrongViewManager> errorPopup,
                        std::string fromScreenName) {
  try {
    co_await viewManager->Show(fromScreenName);
  } catch (const std::exception&) {
    errorPopup->ShowErrorPopup().Detach();
    throw;
  }
}

ShowLobbyCommand::ShowLobbyCommand(Ref<IAnalyticsManager> analyticsManager, Ref<ILobbyViewManager> viewManager,
                                   Ref<ISomethingWentWrongViewManager> errorPopup, FromScreenName fromScreenName)
    : BaseCommand(1000, "ShowLobbyCommand"),
      analyticsManager(std::move(analyticsManager)),
      viewManager(std::move(viewManager)),
      errorPopup(std::move(errorPopup)),
      fromScreenName(*fromScreenName) {}

Task<> ShowLobbyCommand::Run() {
  OnProgressChanged(0.4f);
  co_await ShowLobbyOrError(viewManager, errorPopup, fromScreenName);
  OnProgressChanged(0.9f);
  analyticsManager->LogEvent(kLobbyLoadedEvent).Detach();
}

std::string LobbySceneLoadingViewFactoryKeysProvider::GetLoaderKey() const {
  return kDefaultLoaderViewKey;
}

std::string LobbySceneLoadingViewFactoryKeysProvider::GetConfigKey() const {
  std::string module = fromScreenName;
  std::erase(module, ' ');
  return module + "Module/LobbyLoadingConfig";
}

}  // namespace lobby
