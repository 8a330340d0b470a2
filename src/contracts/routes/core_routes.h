#pragma once

#include "contracts/routes/proxy_installer.h"
#include "core/panels/top_panel_messages.h"
#include "core/panels/widget_messages.h"
#include "core/startup/open_main_scene_request.h"

namespace contracts {

/// From the end of the start-up to the lobby.
class GameLoadingModuleMessagingProxyInstaller final : public ProxyInstaller {
 public:
  void InstallBindings() override;

 private:
  Task<> HandleOpenMainSceneRequest(OpenMainSceneRequest request);
};

/// The top panel's buttons, and the objects that other modules add to it.
class GameCoreModuleMessagingProxyInstaller final : public ProxyInstaller {
 public:
  void InstallBindings() override;

 private:
  Task<> HandleButtonPressedSignal(TopPanelButtonPressedRequest request);
  Task<> GoBackToLobby(std::string screenName);
  Task<GetExternalUIForTopPanelResponse> HandleGetExternalUIForTopPanelRequest();
};

/// Fills the widget panel. The puzzle is the only module with a widget.
class WidgetModuleProxyInstaller final : public ProxyInstaller {
 public:
  void InstallBindings() override;

 private:
  Task<GetExternalWidgetResponse> HandleGetExternalWidgetRequest(GetExternalWidgetRequest request);
  Task<GetExternalWidgetConfigResponse> HandleGetExternalWidgetConfigRequest(GetExternalWidgetConfigRequest request);
};

}  // namespace contracts
