#pragma once

#include "core/assets/external_assets.h"
#include "core/backend/actions.h"
#include "framework/commands/command.h"
#include "inapp/records.h"

namespace inapp {

class IInappMessagingService : public virtual Object {
 public:
  /// The stored configuration; before the first successful fetch, one whose feature is off.
  virtual Ref<const InAppMessagingDto> GetFeatureConfigCached() const = 0;
  /// Fetches and stores it. Null on failure, which leaves the stored one in force.
  virtual Task<Ref<const InAppMessagingDto>> GetFeatureConfig() = 0;
};

class InAppMessagingService final : public IInappMessagingService {
 public:
  InAppMessagingService(Ref<ISessionStorage<InAppMessagingDto>> storage, Ref<BackendActions> actions)
      : storage(std::move(storage)), actions(std::move(actions)) {}

  Ref<const InAppMessagingDto> GetFeatureConfigCached() const override;
  Task<Ref<const InAppMessagingDto>> GetFeatureConfig() override;

 private:
  static constexpr char GET_INAPP_CONFIG_ENDPOINT[] = "games-slots/slot/get-in-app-config";

  Ref<ISessionStorage<InAppMessagingDto>> storage;
  Ref<BackendActions> actions;
};

/// Fetches the configuration, in every loading run. It succeeds whatever the fetch gave.
class InAppMessagingSyncDataCommand final : public BaseCommand {
 public:
  explicit InAppMessagingSyncDataCommand(Ref<IInappMessagingService> service)
      : BaseCommand(12, "Get in app messaging config"), service(std::move(service)) {}

  Task<> Run() override { co_await service->GetFeatureConfig(); }

 private:
  Ref<IInappMessagingService> service;
};

/// At start-up, waits for the pictures of the current messages, and lets the others download behind the game.
class InAppMessagingPreloadCommand final : public BaseCommand {
 public:
  InAppMessagingPreloadCommand(Ref<IInappMessagingService> service, Ref<IAssetsProviderExternal> externalAssets,
                               Ref<IClock> clock)
      : BaseCommand(900),
        service(std::move(service)),
        externalAssets(std::move(externalAssets)),
        clock(std::move(clock)) {}

  Task<> Run() override;

 private:
  Ref<IInappMessagingService> service;
  Ref<IAssetsProviderExternal> externalAssets;
  Ref<IClock> clock;
};

}  // namespace inapp
