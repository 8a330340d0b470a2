#pragma once

#include "contracts/routes/proxy_installer.h"
#include "core/popups/open_popup_requests.h"
#include "framework/popups/popup_requests.h"

namespace contracts {

/// Joins the controllers' opening requests to the popups module, and tells everybody of each popup that shows or hides.
class PopupModuleMessagingProxyInstaller final : public ProxyInstaller {
 public:
  void InstallBindings() override;

 private:
  Task<LoadPopupAssetResponse> HandleLoadPopupAssetRequest(LoadPopupAssetRequest request);
  Task<OpenPopupResponseBase> OpenPopupRequestHandler(OpenPopupRequestBase<OpenPopupResponseBase> request,
                                                      std::string rule);
  void OnPopupShown(const Handle<PopupViewBase>& view, const std::string& name);
  void OnPopupHidden(const Handle<PopupViewBase>& view, const std::string& name);
  void LogPopup(const std::string& message) const;
};

}  // namespace contracts
