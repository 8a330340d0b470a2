/*
 * Reads the rating offer from the stored app info, claims its bonus from the backend and lists the
 * assets that the popups and the button need. The manager passes each call to the service and
 * narrows the reply: an offer stands only while the assets are loaded, and coins count only with
 * success. Neither class keeps a copy of the offer, so a change to the stored app info shows at
 * the next call.
 */
#include "rateus/rate_us_manager.h"

namespace rateus {
namespace {

constexpr uint64_t kAssetWindow = 5000;  // seconds to either side of now: the assets are always due

}  // namespace

RateUsService::RateUsService(Ref<BackendActions> actions, Ref<ISessionStorage<AppInfoDto>> appInfoStorage,
                             Ref<IBackendAppInfoManager> appInfoManager,
                             Ref<IAssetsProviderExternal> assetsProviderExternal, Ref<IClock> clock)
    : actions(std::move(actions)),
      appInfoStorage(std::move(appInfoStorage)),
      appInfoManager(std::move(appInfoManager)),
      assetsProviderExternal(std::move(assetsProviderExternal)),
      clock(std::move(clock)) {}

Task<RateUsActionDataDto> RateUsService::TryToCollect(PaidHandler onPaid) {
  const auto result = co_await actions->Post<RateUsActionDataDto>(COLLECT_ENDPOINT);
  // No reply means a default result, and then neither the stored offer nor the app info is
  // touched. A refusal by the backend still leads to the refresh below.
  if (!result) co_return {};
  if (result->success) {
    // This must hold a callable, since an empty std::function throws. It runs before the refresh
    // suspends this coroutine.
    onPaid(result->coins);
    EndOffer();
  }
  co_await appInfoManager->RefreshAppInfo();
  co_return *result;
}

/// Until the app info says otherwise, which it cannot if fetching it fails: the bonus is paid once.
void RateUsService::EndOffer() {
  const auto stored = appInfoStorage->Data();
  if (!stored) return;
  // The change goes into a copy, so whoever holds the old object does not see it change.
  const auto appInfo = Make<AppInfoDto>(*stored);
  appInfo->rateUsDto.isAvailable = false;
  appInfoStorage->UpdateStorage(appInfo);
}

RateUsInitDto RateUsService::GetRateUsInitDto() const {
  const RateUsDto offer = appInfoStorage->DataOrEmpty()->rateUsDto;
  return {.url = offer.storeUrl, .minStarsCount = offer.minStarsCount, .isAvailable = offer.isAvailable};
}

std::vector<ExternalAssetDto> RateUsService::GetExternalAssets() const {
  std::vector<const char*> keys{kStartPopupKey, kFinishPopupKey};
  keys.insert(keys.end(), kStepPopupKeys.begin(), kStepPopupKeys.end());
  keys.push_back(kTopPanelButtonKey);

  // With now at 1700000000 the window runs from 1699995000 to 1700005000, and it moves along with
  // each call.
  const auto now = static_cast<uint64_t>(clock->UnixSeconds());
  std::vector<ExternalAssetDto> assets;
  for (const char* key : keys) {
    assets.push_back({.key = key,
                      .url = key,
                      .preloadingAvailableAt = now - kAssetWindow,
                      .expiredAt = now + kAssetWindow,
                      .assetType = std::string(AssetType::CATALOG),
                      .assetTag = ASSET_TAG});
  }
  return assets;
}

Task<bool> RateUsService::AreAssetsLoaded(CancellationToken token) {
  return assetsProviderExternal->AreAssetsLoaded(GetExternalAssets(), std::move(token));
}

Task<RateUsCollectData> RateUsManager::TryToCollect(PaidHandler onPaid) {
  const RateUsActionDataDto reply = co_await service->TryToCollect(std::move(onPaid));
  co_return {.success = reply.success, .winAmount = reply.success ? reply.coins : 0};
}

Task<RateUsInitData> RateUsManager::GetRateUsInitData() {
  RateUsInitData offer = service->GetRateUsInitDto();
  // The check can only withdraw an offer: one stored as unavailable stays so with the assets
  // loaded.
  if (!co_await service->AreAssetsLoaded({})) offer.isAvailable = false;
  co_return offer;
}

}  // namespace rateus
