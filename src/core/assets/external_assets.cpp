/*
 * Selects backend-listed assets by tag and routes each by type: pictures to the download worker,
 * catalog assets to the assets provider. The tag overloads look up the list in the session's
 * content and pass it to the list overloads, so both share one loop. Preloading checks the time
 * window and absorbs failures, whereas fetching a sprite does neither and hands errors to its
 * caller.
 */
#include "core/assets/external_assets.h"

#include "framework/time/time_helper.h"

namespace core {

AssetsProviderExternal::AssetsProviderExternal(Ref<ISessionStorage<ExternalContentDto>> externalStorage,
                                               Ref<IDownloadApiWorker> downloadApiWorker,
                                               Ref<IAssetsProvider> assetsProvider,
                                               Ref<IAppDebugProvider> appDebugProvider, Ref<IClock> clock)
    : externalStorage(std::move(externalStorage)),
      downloadApiWorker(std::move(downloadApiWorker)),
      assetsProvider(std::move(assetsProvider)),
      appDebugProvider(std::move(appDebugProvider)),
      clock(std::move(clock)) {}

Task<> AssetsProviderExternal::PreloadRequiredAssets(std::string assetTag, ProgressHandler progress,
                                                     CancellationToken token) {
  std::vector<ExternalAssetDto> assets = GetAssetsTagged(assetTag);
  // The list is a copy, so filtering it leaves the session's content untouched.
  std::erase_if(assets, [](const ExternalAssetDto& asset) { return !asset.isRequiredForPreloading; });
  return PreloadAllAssets(std::move(assets), std::move(progress), std::move(token));
}

Task<> AssetsProviderExternal::PreloadAllAssets(std::string assetTag, ProgressHandler progress,
                                                CancellationToken token) {
  return PreloadAllAssets(GetAssetsTagged(assetTag), std::move(progress), std::move(token));
}

Task<> AssetsProviderExternal::PreloadAllAssets(std::vector<ExternalAssetDto> assets, ProgressHandler progress,
                                                CancellationToken token) {
  for (size_t count = 0; const ExternalAssetDto& asset : assets) {
    co_await PreloadAsset(asset, progress, token);
    // Skipped and failed assets count too, so progress still reaches the end: four assets report 1
    // of 4 up to 4 of 4. An empty list reports nothing.
    if (progress) progress(Fraction(++count, assets.size()));
  }
}

Task<> AssetsProviderExternal::PreloadAsset(ExternalAssetDto asset, ProgressHandler, CancellationToken) {
  if (!IsAvailable(asset)) co_return;
  try {
    // A type that matches neither branch is passed over without a log entry.
    if (asset.assetType == AssetType::SPRITE) {
      co_await downloadApiWorker->DownloadSpriteWithoutCreating(asset);
    } else if (asset.assetType == AssetType::CATALOG && !co_await assetsProvider->IsAssetLoaded(asset.url)) {
      // For a catalog asset, `url` holds the catalog key, not a web address.
      co_await assetsProvider->DownloadAsset(asset.url);
    }
  } catch (const std::exception& error) {
    // Catching here, inside the single preload, lets the loop in `PreloadAllAssets` go on to the
    // next asset.
    appDebugProvider->LogError("Can't load " + asset.key + ". Error " + error.what());
  }
}

Task<Ref<Sprite>> AssetsProviderExternal::GetSprite(ExternalAssetDto asset, CancellationToken) {
  return downloadApiWorker->DownloadSprite(std::move(asset));
}

Task<bool> AssetsProviderExternal::AreAssetsLoaded(std::string assetTag, CancellationToken token) {
  return AreAssetsLoaded(GetAssetsTagged(assetTag), std::move(token));
}

Task<bool> AssetsProviderExternal::AreAssetsLoaded(std::vector<ExternalAssetDto> assets, CancellationToken) {
  for (const ExternalAssetDto& asset : assets) {
    // Catalog assets are judged by the bytes left to download, all others by key and hash in the
    // picture index.
    const bool present = asset.assetType == AssetType::CATALOG ? co_await assetsProvider->IsAssetLoaded(asset.url)
                                                               : downloadApiWorker->IsAssetLoaded(asset);
    // The first missing asset settles the answer. The window is not consulted, so an absent asset
    // that a preload would skip still gives false.
    if (!present) co_return false;
  }
  co_return true;
}

std::vector<ExternalAssetDto> AssetsProviderExternal::GetAssetsTagged(const std::string& assetTag) const {
  const auto content = externalStorage->Data();
  // Until the session has content, each tag gives an empty list: a preload then ends at once and
  // `AreAssetsLoaded` answers true.
  return content ? content->GetAssetsTagged(assetTag) : std::vector<ExternalAssetDto>();
}

/// Unlike the game's other windows, this one includes its closing second.
bool AssetsProviderExternal::IsAvailable(const ExternalAssetDto& asset) const {
  // Dropping the fraction keeps the whole closing second open: with `expiredAt` 100, a time of
  // 100.9 becomes 100 and passes, while 101.0 does not.
  const auto now = std::chrono::floor<std::chrono::seconds>(clock->UtcNow());
  return now >= TimeHelper::FromUnixTime(asset.preloadingAvailableAt) &&
         now <= TimeHelper::FromUnixTime(asset.expiredAt);
}

}  // namespace core
