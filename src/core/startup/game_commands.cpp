/*
 * The steps that fetch the token, the app info and the user data, set up payments and open the
 * lobby. They share results through session storages rather than calling each other, so the
 * priorities carry the dependencies: 10 for the token, 11 for the app info, 100 for the payments
 * that read it, 1000 for the lobby. A step that cannot go on without its result throws.
 */
#include "core/startup/game_commands.h"

#include <stdexcept>

#include "core/startup/open_main_scene_request.h"

namespace core {

Task<> GetAppTokenCommand::Run() {
  LogStart();
  if (!co_await tokenManager->GetToken()) throw std::runtime_error("Invalid token");
}

GetAppInfoCommand::GetAppInfoCommand(Ref<IBackendAppInfoManager> appInfoManager,
                                     Ref<IBackendExternalContentService> contentService,
                                     Ref<ISessionStorage<ExternalContentDto>> contentStorage)
    : StartupCommand(11, "Getting app info"),
      appInfoManager(std::move(appInfoManager)),
      contentService(std::move(contentService)),
      contentStorage(std::move(contentStorage)) {}

Task<> GetAppInfoCommand::Run() {
  LogStart();
  OnProgressChanged(0.2f);
  // No result is checked here; app info that did not arrive is noticed when
  // `LoadLobbySceneCommand` looks for the records.
  co_await appInfoManager->RefreshAppInfo();
  OnProgressChanged(0.7f);
  const auto content = co_await contentService->GetExternalContentDto();
  // Without an answer, the content already stored is written back, so a failed fetch does not wipe
  // it.
  contentStorage->UpdateStorage(content ? content : contentStorage->DataOrEmpty());
}

Task<> GetUserStateCommand::Run() {
  LogStart();
  if (!co_await userDataManager->GetUserData()) throw std::runtime_error("Invalid user data");
}

InitPaymentsCommand::InitPaymentsCommand(Ref<IPaymentWorker> paymentWorker,
                                         Ref<ISessionStorage<AppInfoDto>> appInfoStorage)
    : StartupCommand(100, "InitPaymentsCommand"),
      paymentWorker(std::move(paymentWorker)),
      appInfoStorage(std::move(appInfoStorage)) {}

Task<> InitPaymentsCommand::Run() {
  LogStart();
  const auto appInfo = appInfoStorage->DataOrEmpty();
  TextPairs products;
  for (const AppInfoOfferDto& offer : appInfo->offers.availableOffers) {
    // Each offer id becomes one product, and the first type counts: ("gems", "a") followed by
    // ("gems", "b") registers "gems" as "a".
    if (!FindValue(products, offer.offerId)) products.emplace_back(offer.offerId, offer.offerType);
  }
  co_await paymentWorker->Initialize(std::move(products));
}

LoadLobbySceneCommand::LoadLobbySceneCommand(Ref<IEventBus> eventBus, Ref<IAnalyticsManager> analytics,
                                             Ref<EssentialRecords> records)
    : StartupCommand(1000, "LoadLobbySceneCommand"),
      eventBus(std::move(eventBus)),
      analytics(std::move(analytics)),
      records(std::move(records)) {}

Task<> LoadLobbySceneCommand::Run() {
  LogStart();
  // Guards the scene change against earlier steps that ended without leaving their record.
  if (!records->ArePresent()) throw std::runtime_error("There is no lobby without the user data and the app info");
  co_await eventBus->FireAsync(OpenMainSceneRequest{.FromScreenName = kPreloaderScreenName});
  // Logged only after the request for the lobby is answered; detached, so that the step does not
  // wait for the analytics.
  analytics->LogEvent(kLobbyLoadedEvent).Detach();
}

}  // namespace core
