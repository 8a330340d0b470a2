#pragma once

#include "core/assets/external_assets.h"
#include "core/records/app_info.h"
#include "core/records/user_data.h"
#include "core/triggers/triggers.h"
#include "offers/prelude.h"
#include "platform/di/container.h"

namespace offers {

/// While no offer runs, each of these gives none or does nothing.
class ISpecialOfferViewManagerFacade : public virtual Object {
 public:
  virtual Task<std::optional<SpecialOfferConfigDto>> GetConfig(CancellationToken token) = 0;
  virtual Task<Handle<Node>> GetButton(CancellationToken token) = 0;
  virtual Task<Handle<Node>> GetBanner(CancellationToken token) = 0;
  virtual Task<> ShowSpecialOffer(CancellationToken token) = 0;
  virtual Task<> HandleTrigger(Ref<const TriggerBase> trigger, CancellationToken token) = 0;
};

/// Decides, for one request, whether an offer runs and in which variant. The puzzle's offer comes first, for as long
/// as the player has not completed the puzzle. Either waits for the puzzle's pictures, if the backend lists any.
class SpecialOfferViewManagerFacade final : public ISpecialOfferViewManagerFacade {
 public:
  SpecialOfferViewManagerFacade(Ref<ISessionStorage<UserDataDto>> backendUserDataStorage,
                                Ref<ISessionStorage<AppInfoDto>> appInfoStorage,
                                Ref<IAssetsProviderExternal> assetsProviderExternal, Ref<Container> container,
                                Ref<IClock> clock, Ref<IAppDebugProvider> appDebugProvider);

  Task<std::optional<SpecialOfferConfigDto>> GetConfig(CancellationToken token) override;
  Task<Handle<Node>> GetButton(CancellationToken token) override;
  Task<Handle<Node>> GetBanner(CancellationToken token) override;
  Task<> ShowSpecialOffer(CancellationToken token) override;
  Task<> HandleTrigger(Ref<const TriggerBase> trigger, CancellationToken token) override;

 private:
  struct RunningOffer {
    SpecialOfferConfigDto config;
    void (*installVariant)(Container&);
  };

  /// The first success fills `subContainer`, and fixes the variant.
  Task<bool> IsFeatureAvailable();
  std::optional<RunningOffer> FindRunningOffer() const;
  bool IsEventAvailable(const std::optional<SpecialOfferConfigDto>& config) const;

  Ref<ISessionStorage<UserDataDto>> backendUserDataStorage;
  Ref<ISessionStorage<AppInfoDto>> appInfoStorage;
  Ref<IAssetsProviderExternal> assetsProviderExternal;
  Ref<Container> container;
  Ref<IClock> clock;
  Ref<IAppDebugProvider> appDebugProvider;
  Ref<Container> subContainer;
};

}  // namespace offers
