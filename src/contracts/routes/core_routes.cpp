/*
 * Answers the start-up, the top panel and the widget panel by sending other modules' requests over
 * the event bus. Each class connects its handlers in `InstallBindings`. A handler awaits the
 * module it asks, so its own caller is answered only after that. The widget panel takes two steps:
 * the config names the puzzle widget's id, and a request with that id then fetches the widget.
 */
#include "contracts/routes/core_routes.h"

#include "contracts/lobby/messages.h"
#include "contracts/piggybank/messages.h"
#include "contracts/places.h"
#include "contracts/puzzle/messages.h"
#include "contracts/rateus/messages.h"
#include "contracts/settings/messages.h"
#include "core/triggers/triggers.h"

namespace contracts {
namespace {

// Used in both directions: the config hands this id out, and the widget request is matched against
// it. If the two differed, the puzzle would never be asked for its widget.
constexpr char kPuzzleWidgetId[] = "puzzle_slot_widget";

}  // namespace

void GameLoadingModuleMessagingProxyInstaller::InstallBindings() {
  eventBus->Serve<OpenMainSceneRequest>(this, &GameLoadingModuleMessagingProxyInstaller::HandleOpenMainSceneRequest);
}

Task<> GameLoadingModuleMessagingProxyInstaller::HandleOpenMainSceneRequest(OpenMainSceneRequest request) {
  co_await eventBus->FireAsync(LoadLobbyModuleRequest{.LoadFromModuleName = request.FromScreenName});
}

void GameCoreModuleMessagingProxyInstaller::InstallBindings() {
  using Self = GameCoreModuleMessagingProxyInstaller;
  eventBus->Serve<TopPanelButtonPressedRequest>(this, &Self::HandleButtonPressedSignal);
  eventBus->Serve<GetExternalUIForTopPanelRequest>(this, &Self::HandleGetExternalUIForTopPanelRequest);
}

Task<> GameCoreModuleMessagingProxyInstaller::HandleButtonPressedSignal(TopPanelButtonPressedRequest request) {
  // Only Back reads `ScreenName`. A type without a case would be answered with nothing done.
  switch (request.ButtonType) {
    case TopPanelButtonTypes::Back:
      co_await GoBackToLobby(request.ScreenName);
      break;
    case TopPanelButtonTypes::Shop:
      co_await OpenShop(Places::kBuyCoins);
      break;
    case TopPanelButtonTypes::Settings:
      co_await eventBus->FireAsync(SettingsPopupShouldBeOpenRequest{});
      break;
    case TopPanelButtonTypes::PiggyBank:
      co_await eventBus->FireAsync(PiggyBankPopupShouldBeOpenRequest{.Place = Places::kLobby});
      break;
  }
}

// Waits until the lobby is on screen, so both triggers fire after that. They fire whatever
// `screenName` is, and the slot's id comes from the session, not from the screen's name.
Task<> GameCoreModuleMessagingProxyInstaller::GoBackToLobby(std::string screenName) {
  co_await eventBus->FireAsync(LoadLobbyModuleRequest{.LoadFromModuleName = screenName});
  eventBus->Fire(OnTriggerFiredSignal{Make<TriggerOnBackToLobby>()});
  const auto userState = container->Resolve<ISessionStorage<SessionUserState>>()->DataOrEmpty();
  eventBus->Fire(OnTriggerFiredSignal{Make<TriggerOnSlotClose>(userState->LastOpenedSlotId)});
}

Task<GetExternalUIForTopPanelResponse> GameCoreModuleMessagingProxyInstaller::HandleGetExternalUIForTopPanelRequest() {
  GetExternalUIForTopPanelResponse response;
  const auto rateUs = co_await eventBus->FireAsync(GetRateUsTopPanelButtonRequest{});
  // An empty handle means that rating is not offered; it is left out, so the panel gets no blank
  // entry.
  if (rateUs.InstantiatedObject) response.InstantiatedObjects.push_back(rateUs.InstantiatedObject);
  co_return response;
}

void WidgetModuleProxyInstaller::InstallBindings() {
  using Self = WidgetModuleProxyInstaller;
  eventBus->Serve<GetExternalWidgetRequest>(this, &Self::HandleGetExternalWidgetRequest);
  eventBus->Serve<GetExternalWidgetConfigRequest>(this, &Self::HandleGetExternalWidgetConfigRequest);
}

Task<GetExternalWidgetResponse> WidgetModuleProxyInstaller::HandleGetExternalWidgetRequest(
    GetExternalWidgetRequest request) {
  // Any other id gets an empty answer, and the puzzle module is not asked.
  if (request.WidgetId != kPuzzleWidgetId) co_return {};
  const auto made = co_await eventBus->FireAsync(GetMinigamesWidgetRequest{
      .CancellationToken = request.CancellationToken, .WidgetId = request.WidgetId, .Place = request.Place});
  co_return {.widget = made.Widget};
}

Task<GetExternalWidgetConfigResponse> WidgetModuleProxyInstaller::HandleGetExternalWidgetConfigRequest(
    GetExternalWidgetConfigRequest request) {
  const auto config =
      co_await eventBus->FireAsync(GetMinigamesConfigRequest{.CancellationToken = request.CancellationToken});
  if (!config.IsMinigameAvailable) co_return {};
  co_return {.Widgets = {{.widgetId = kPuzzleWidgetId, .priority = 0, .anchor = WidgetAnchor::Right}}};
}

}  // namespace contracts
