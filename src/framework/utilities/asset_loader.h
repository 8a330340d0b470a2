#pragma once

#include <string>
#include <vector>

#include "framework/prelude.h"
#include "platform/assets/asset_library.h"

namespace framework {

/// A source of assets for an `AssetLoaderBase`.
class IAssetProvider : public virtual Object {
 public:
  /// Null if the asset is not a T.
  template <class T>
  Task<Ref<T>> ProvideAsset(std::string key, CancellationToken token) {
    const Ref<Asset> asset = co_await Provide(std::move(key), std::move(token));
    Ref<T> typed = std::dynamic_pointer_cast<T>(asset);
    if (asset && !typed) ReleaseAsset(asset);
    co_return typed;
  }

  virtual void ReleaseAsset(const Ref<Asset>& asset) = 0;

 protected:
  virtual Task<Ref<Asset>> Provide(std::string key, CancellationToken token) = 0;
};

/// Provides the application's own assets. A cancelled load ends as cancelled.
class ResourcesAssetProvider final : public IAssetProvider {
 public:
  explicit ResourcesAssetProvider(Ref<AssetLibrary> library) : library(std::move(library)) {}

  void ReleaseAsset(const Ref<Asset>& asset) override { library->Release(asset); }

 private:
  Task<Ref<Asset>> Provide(std::string key, CancellationToken token) override;

  Ref<AssetLibrary> library;
};

class IAssetLoader : public virtual Object {
 public:
  virtual void ReleaseAllLoadedAssets() = 0;
};

/// Remembers what it has loaded, to release it all at once.
class AssetLoaderBase : public IAssetLoader {
 public:
  void ReleaseAllLoadedAssets() override;

 protected:
  explicit AssetLoaderBase(Ref<IAssetProvider> assetProvider) : assetProvider(std::move(assetProvider)) {}

  /// Null if the token is cancelled meanwhile.
  template <class T>
  Task<Ref<T>> LoadAsset(std::string key, CancellationToken token) {
    const auto asset = co_await UnlessCancelled(assetProvider->ProvideAsset<T>(std::move(key), token));
    co_return asset&& Keep(*asset, token) ? *asset : nullptr;
  }

 private:
  bool Keep(const Ref<Asset>& asset, const CancellationToken& token);

  Ref<IAssetProvider> assetProvider;
  std::vector<Ref<Asset>> loadedAssets;
};

}  // namespace framework
