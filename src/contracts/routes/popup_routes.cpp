/*
 * Serves the requests to load a popup's template and to open a popup, and passes the openings on
 * to the popups module. An opening becomes an `OpenPopupRequest` whose callback leads to
 * `OnPopupShown`, which in turn subscribes `OnPopupHidden` to the view. So the events helper hears
 * of both ends of a popup's life, and a close trigger follows the hiding.
 */
#include "contracts/routes/popup_routes.h"

#include "core/assets/assets_provider.h"
#include "core/popups/popup_events_helper.h"
#include "core/providers/debug_provider.h"
#include "core/triggers/triggers.h"
#include "platform/scene/template.h"

namespace contracts {

// Both kinds of opening share one handler and differ only in the rule key passed to it.
void PopupModuleMessagingProxyInstaller::InstallBindings() {
  eventBus->Serve<LoadPopupAssetRequest>(this, &PopupModuleMessagingProxyInstaller::HandleLoadPopupAssetRequest);
  eventBus->Serve<OpenPopupForceRequest>(this, [this](const OpenPopupForceRequest& request) {
    return OpenPopupRequestHandler(request, PopupRuleKeys::ForceShowRule);
  });
  eventBus->Serve<OpenPopupQueueRequest>(this, [this](const OpenPopupQueueRequest& request) {
    return OpenPopupRequestHandler(request, PopupRuleKeys::ShowIfNoVisiblePopupsRule);
  });
}

Task<LoadPopupAssetResponse> PopupModuleMessagingProxyInstaller::HandleLoadPopupAssetRequest(
    LoadPopupAssetRequest request) {
  co_return LoadPopupAssetResponse(
      co_await container->Resolve<IAssetsProvider>()->LoadAsync<Template>(request.AssetId));
}

Task<OpenPopupResponseBase> PopupModuleMessagingProxyInstaller::OpenPopupRequestHandler(
    OpenPopupRequestBase<OpenPopupResponseBase> request, std::string rule) {
  // This has to come before the root name is read, which goes through the asset.
  if (!request.PopupAsset) throw std::invalid_argument("A popup was requested without a template");
  const std::string name = request.PopupAsset->GetRootName();
  LogPopup("Showing popup with name " + name);

  const OpenPopupRequest opening{
      .popupData = Make<PopupEntityWithAssetTemplate>(request.PopupAsset, rule, PopupsCanvasType::Scene)};
  // `opening` is const, but that covers only the pointer, so the data behind it can still be
  // filled in.
  opening.popupData->PopupData = request.PopupData;
  opening.popupData->Token = request.Token;
  // Subscribed before the request is fired, so a popup that shows at once is not missed. The
  // callback can come without a popup, and then nothing is reported.
  opening.Callback.Subscribe(this, [this, name](const OpenPopupResponse& response) {
    if (response.OpenedPopup) OnPopupShown(response.OpenedPopup, name);
  });
  const auto opened = co_await eventBus->FireAsync(opening);
  // A failed opening travels back in `Exception` as a value and is not rethrown here.
  co_return {.OpenedPopup = opened.OpenedPopup, .Exception = opened.Exception};
}

void PopupModuleMessagingProxyInstaller::OnPopupShown(const Handle<PopupViewBase>& view, const std::string& name) {
  container->Resolve<IPopupEventsHelper>()->OnShown(view);
  view->OnHided.Subscribe(this, [this, view, name] { OnPopupHidden(view, name); });
}

// The helper hears of the hiding before the trigger is fired, so trigger handlers run after it.
// The trigger carries the template's root name, the same one that was logged on showing.
void PopupModuleMessagingProxyInstaller::OnPopupHidden(const Handle<PopupViewBase>& view, const std::string& name) {
  container->Resolve<IPopupEventsHelper>()->OnHidden(view);
  eventBus->Fire(OnTriggerFiredSignal{Make<TriggerOnPopupClose>(name)});
  LogPopup("Hiding popup with name " + name);
}

void PopupModuleMessagingProxyInstaller::LogPopup(const std::string& message) const {
  container->Resolve<IAppDebugProvider>()->Log(AppDebugProviderChannels::POPUPS, message);
}

}  // namespace contracts
