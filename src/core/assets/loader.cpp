/*
 * Tracks loaded assets so that disposal can release them through the provider they came from.
 * Catalog assets pass the cancellation check before they are kept; sprites are kept directly.
 */
#include "core/assets/loader.h"

namespace core {

// The null external provider is what makes `LoadSprite` throw for loaders built this way.
LoaderBase::LoaderBase(Ref<IAssetsProvider> assetsProvider, Ref<ISceneObjectHelper> sceneObjectHelper)
    : LoaderBase(std::move(assetsProvider), nullptr, std::move(sceneObjectHelper)) {}

LoaderBase::LoaderBase(Ref<IAssetsProvider> assetsProvider, Ref<IAssetsProviderExternal> assetsProviderExternal,
                       Ref<ISceneObjectHelper> sceneObjectHelper)
    : assetsProviderExternal(std::move(assetsProviderExternal)),
      sceneObjectHelper(std::move(sceneObjectHelper)),
      assetsProvider(std::move(assetsProvider)) {}

void LoaderBase::Dispose() {
  // An asset loaded twice is listed twice and released twice, which keeps the provider's count
  // even.
  for (const Ref<Asset>& asset : cachedAssets) assetsProvider->ReleaseAsset(asset);
  cachedAssets.clear();
  // Sprites have no release call; dropping the references is enough.
  cachedTextures.clear();
}

Task<Ref<Sprite>> LoaderBase::LoadSprite(ExternalAssetDto asset, CancellationToken token) {
  if (!assetsProviderExternal) throw std::logic_error("A loader that calls LoadSprite derives from SpriteLoaderBase");
  const Ref<Sprite> sprite = co_await assetsProviderExternal->GetSprite(asset, token);
  if (!sprite) throw AssetError("The external asset \"" + asset.key + "\" is not a picture");
  co_return cachedTextures.emplace_back(sprite);
}

bool LoaderBase::KeepUnlessCancelled(const Ref<Asset>& asset, const CancellationToken& token) {
  if (token.IsCancelled()) {
    // This asset never enters the list, so `Dispose` cannot release it a second time.
    assetsProvider->ReleaseAsset(asset);
    return false;
  }
  cachedAssets.push_back(asset);
  return true;
}

}  // namespace core
