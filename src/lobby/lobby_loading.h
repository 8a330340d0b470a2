#pragma once

#include "core/analytics/analytics.h"
#include "core/loading/scene_loading_view_factory.h"
#include "core/startup/start_over.h"
#include "framework/commands/command.h"
#include "lobby/lobby_view_manager.h"
#include "platform/di/binding_id.h"

namespace lobby {

/// The name of the screen that is being left, as a loading run binds it.
inline constexpr char kFromScreenNameId[] = "FromScreenName";
using FromScreenName = WithId<std::string, kFromScreenNameId>;

/// Shows the lobby. If that fails, it offers the player to start over, and fails likewise for its caller to log.
Task<> ShowLobbyOrError(Ref<ILobbyViewManager> viewManager, Ref<StartOver> startOver, std::string fromScreenName);

/// The last step of the loading run that leads back to the lobby.
class ShowLobbyCommand final : public BaseCommand {
 public:
  ShowLobbyCommand(Ref<IAnalyticsManager> analyticsManager, Ref<ILobbyViewManager> viewManager,
                   Ref<StartOver> startOver, FromScreenName fromScreenName);

  Task<> Run() override;

 private:
  Ref<IAnalyticsManager> analyticsManager;
  Ref<ILobbyViewManager> viewManager;
  Ref<StartOver> startOver;
  std::string fromScreenName;
};

/// The start-up's loading view, in a look that the screen being left may ship among its own assets.
class LobbySceneLoadingViewFactoryKeysProvider final : public IBaseSceneLoadingViewFactoryKeysProvider {
 public:
  explicit LobbySceneLoadingViewFactoryKeysProvider(FromScreenName fromScreenName) : fromScreenName(*fromScreenName) {}

  std::string GetLoaderKey() const override;
  std::string GetConfigKey() const override;

 private:
  std::string fromScreenName;
};

}  // namespace lobby
