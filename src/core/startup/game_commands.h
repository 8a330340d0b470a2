#pragma once

#include "core/analytics/analytics.h"
#include "core/backend/services.h"
#include "core/overlays/input_locker.h"
#include "core/payments/payment_worker.h"
#include "core/startup/startup_command.h"

// The start-up's steps that fetch the game's records and lead into the lobby, in the order in which they run.

namespace core {

/// The two records without which there is no game to show.
class EssentialRecords : public virtual Object {
 public:
  EssentialRecords(Ref<ISessionStorage<UserDataDto>> userData, Ref<ISessionStorage<AppInfoDto>> appInfo)
      : userData(std::move(userData)), appInfo(std::move(appInfo)) {}

  bool ArePresent() const { return userData->Data() && appInfo->Data(); }

  const Ref<ISessionStorage<UserDataDto>> userData;
  const Ref<ISessionStorage<AppInfoDto>> appInfo;
};

class GetAppTokenCommand final : public StartupCommand {
 public:
  explicit GetAppTokenCommand(Ref<IBackendAppTokenManager> tokenManager)
      : StartupCommand(10, "GetAppTokenCommand"), tokenManager(std::move(tokenManager)) {}

  Task<> Run() override;

 private:
  Ref<IBackendAppTokenManager> tokenManager;
};

/// Also fetches the external content. It succeeds whatever the backend says.
class GetAppInfoCommand final : public StartupCommand {
 public:
  GetAppInfoCommand(Ref<IBackendAppInfoManager> appInfoManager, Ref<IBackendExternalContentService> contentService,
                    Ref<ISessionStorage<ExternalContentDto>> contentStorage);

  Task<> Run() override;

 private:
  Ref<IBackendAppInfoManager> appInfoManager;
  Ref<IBackendExternalContentService> contentService;
  Ref<ISessionStorage<ExternalContentDto>> contentStorage;
};

class GetUserStateCommand final : public StartupCommand {
 public:
  explicit GetUserStateCommand(Ref<IBackendUserDataManager> userDataManager)
      : StartupCommand(50, "GetUserStateCommand"), userDataManager(std::move(userDataManager)) {}

  Task<> Run() override;

 private:
  Ref<IBackendUserDataManager> userDataManager;
};

/// A store that does not come up stops nothing: only purchases will fail.
class InitPaymentsCommand final : public StartupCommand {
 public:
  InitPaymentsCommand(Ref<IPaymentWorker> paymentWorker, Ref<ISessionStorage<AppInfoDto>> appInfoStorage);

  Task<> Run() override;

 private:
  Ref<IPaymentWorker> paymentWorker;
  Ref<ISessionStorage<AppInfoDto>> appInfoStorage;
};

class InstantiateTemplatesCommands final : public BaseCommand {
 public:
  explicit InstantiateTemplatesCommands(Ref<IOverlayLockUIPopupViewManager> locker)
      : BaseCommand(500), locker(std::move(locker)) {}

  Task<> Run() override { return locker->Init(); }

 private:
  Ref<IOverlayLockUIPopupViewManager> locker;
};

class LoadLobbySceneCommand final : public StartupCommand {
 public:
  LoadLobbySceneCommand(Ref<IEventBus> eventBus, Ref<IAnalyticsManager> analytics, Ref<EssentialRecords> records);

  Task<> Run() override;

 private:
  Ref<IEventBus> eventBus;
  Ref<IAnalyticsManager> analytics;
  Ref<EssentialRecords> records;
};

}  // namespace core
