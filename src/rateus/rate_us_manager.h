#pragma once

#include <array>
#include <functional>

#include "core/assets/external_assets.h"
#include "core/backend/actions.h"
#include "core/backend/services.h"
#include "rateus/prelude.h"

// Whether rating is on offer, and the bonus for it.

namespace rateus {

inline constexpr char kStartPopupKey[] = "RateUsModule/StartRateUsPopup";
inline constexpr char kFinishPopupKey[] = "RateUsModule/FinishRateUsPopup";
inline constexpr char kTopPanelButtonKey[] = "RateUsModule/RateUsTopPanelButton";

enum class StepType { Design, Music, Gameplay, Luckiness };

/// By `StepType`.
inline constexpr std::array kStepPopupKeys{"RateUsModule/DesignStepRateUsPopup", "RateUsModule/MusicStepRateUsPopup",
                                           "RateUsModule/GameplayStepRateUsPopup",
                                           "RateUsModule/LuckinessStepRateUsPopup"};

struct RateUsInitDto {
  std::string url;            // the store page
  int32_t minStarsCount = 0;  // the lowest total of all steps that leads there
  bool isAvailable = false;
};

/// The same, but available only once the module's assets are on the device too.
using RateUsInitData = RateUsInitDto;

/// A default one stands for a failed request.
struct RateUsActionDataDto {
  std::vector<std::string> errors;
  bool success = false;
  uint64_t coins = 0;

  void Fields(auto& field) {
    field("errors", errors);
    field("success", success);
    field("coins", coins);
  }
};

struct RateUsCollectData {
  bool success = false;
  uint64_t winAmount = 0;
};

/// Told of a bonus in the moment in which the stored balance takes it in. The collect ends later, perhaps in another
/// scene, whose top panel has started with these coins.
using PaidHandler = std::function<void(uint64_t coins)>;

class IRateUsService : public virtual Object {
 public:
  /// Never fails. A bonus that is paid ends the stored offer, and after any reply the app info, which holds the offer,
  /// is fetched again.
  virtual Task<RateUsActionDataDto> TryToCollect(PaidHandler onPaid) = 0;
  virtual RateUsInitDto GetRateUsInitDto() const = 0;
  virtual std::vector<ExternalAssetDto> GetExternalAssets() const = 0;
  virtual Task<bool> AreAssetsLoaded(CancellationToken token) = 0;
};

class RateUsService final : public IRateUsService {
 public:
  RateUsService(Ref<BackendActions> actions, Ref<ISessionStorage<AppInfoDto>> appInfoStorage,
                Ref<IBackendAppInfoManager> appInfoManager, Ref<IAssetsProviderExternal> assetsProviderExternal,
                Ref<IClock> clock);

  Task<RateUsActionDataDto> TryToCollect(PaidHandler onPaid) override;
  RateUsInitDto GetRateUsInitDto() const override;
  std::vector<ExternalAssetDto> GetExternalAssets() const override;
  Task<bool> AreAssetsLoaded(CancellationToken token) override;

 private:
  void EndOffer();

  static constexpr char COLLECT_ENDPOINT[] = "games-slots/user/collect-rate-us-bonus";
  static constexpr char ASSET_TAG[] = "rateUsPopups";

  Ref<BackendActions> actions;
  Ref<ISessionStorage<AppInfoDto>> appInfoStorage;
  Ref<IBackendAppInfoManager> appInfoManager;
  Ref<IAssetsProviderExternal> assetsProviderExternal;
  Ref<IClock> clock;
};

class IRateUsManager : public virtual Object {
 public:
  virtual Task<RateUsCollectData> TryToCollect(PaidHandler onPaid) = 0;
  /// Worked out afresh at every call.
  virtual Task<RateUsInitData> GetRateUsInitData() = 0;
};

class RateUsManager final : public IRateUsManager {
 public:
  explicit RateUsManager(Ref<IRateUsService> service) : service(std::move(service)) {}

  Task<RateUsCollectData> TryToCollect(PaidHandler onPaid) override;
  Task<RateUsInitData> GetRateUsInitData() override;

 private:
  Ref<IRateUsService> service;
};

}  // namespace rateus
