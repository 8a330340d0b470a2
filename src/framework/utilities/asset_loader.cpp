/*
 * Loads assets and releases those whose token was cancelled while they loaded. AssetLoaderBase
 * records what it keeps, so that it can release it all later.
 */
#include "framework/utilities/asset_loader.h"

namespace framework {

Task<Ref<Asset>> ResourcesAssetProvider::Provide(std::string key, CancellationToken token) {
  const Ref<Asset> asset = co_await library->Load(std::move(key));
  if (!token.IsCancelled()) co_return asset;
  ReleaseAsset(asset);
  throw Cancelled();
}

void AssetLoaderBase::ReleaseAllLoadedAssets() {
  // Emptying the list first means a second call releases nothing twice.
  for (const Ref<Asset>& asset : std::exchange(loadedAssets, {})) assetProvider->ReleaseAsset(asset);
}

bool AssetLoaderBase::Keep(const Ref<Asset>& asset, const CancellationToken& token) {
  if (!asset) return false;
  if (token.IsCancelled()) {
    assetProvider->ReleaseAsset(asset);
    return false;
  }
  loadedAssets.push_back(asset);
  return true;
}

}  // namespace framework
