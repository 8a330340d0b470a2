#pragma once

#include <string>
#include <vector>

#include "core/assets/assets_provider.h"
#include "core/assets/external_assets.h"
#include "core/scene/scene_objects.h"

namespace core {

/// A module's loader interface derives from this one virtually.
class ILoader : public virtual Object {
 public:
  /// Gives back everything loaded so far. The loader can load again afterwards.
  virtual void Dispose() = 0;
};

/// Remembers what it loads, so that one `Dispose` gives it all back. A load always runs to its end; if its token has
/// been cancelled by then, the asset is given back at once and the result is null.
///
///   class ShopLoader : public IShopLoader, public LoaderBase {
///    public:
///     using LoaderBase::LoaderBase;
///     Task<Ref<Template>> LoadPopup(CancellationToken token) override {
///       return LoadAsset<Template>("ShopModule/ShopPopup", token);
///     }
///   };
class LoaderBase : public virtual ILoader {
 public:
  LoaderBase(Ref<IAssetsProvider> assetsProvider, Ref<ISceneObjectHelper> sceneObjectHelper);

  void Dispose() override;

 protected:
  /// Not public, or the container would pick it for every loader. See `SpriteLoaderBase`.
  LoaderBase(Ref<IAssetsProvider> assetsProvider, Ref<IAssetsProviderExternal> assetsProviderExternal,
             Ref<ISceneObjectHelper> sceneObjectHelper);

  template <class T>
  Task<Ref<T>> LoadAsset(std::string key, CancellationToken token) {
    const Ref<T> asset = co_await assetsProvider->LoadAsync<T>(std::move(key));
    co_return KeepUnlessCancelled(asset, token) ? asset : nullptr;
  }

  /// The template whose root has a T; null if it has none.
  template <class T>
  Task<Ref<Template>> LoadComponentFromAssetObject(std::string key, CancellationToken token) {
    const Ref<Template> source = co_await LoadAsset<Template>(std::move(key), std::move(token));
    co_return source && source->HasComponent<T>() ? source : nullptr;
  }

  /// A picture that the backend lists. Fails if it cannot be fetched or decoded; the token is not tested.
  Task<Ref<Sprite>> LoadSprite(ExternalAssetDto asset, CancellationToken token);

  Ref<IAssetsProviderExternal> assetsProviderExternal;
  Ref<ISceneObjectHelper> sceneObjectHelper;
  Ref<IAssetsProvider> assetsProvider;

 private:
  bool KeepUnlessCancelled(const Ref<Asset>& asset, const CancellationToken& token);

  std::vector<Ref<Asset>> cachedAssets;
  std::vector<Ref<Sprite>> cachedTextures;
};

/// The base of a loader that calls `LoadSprite`.
class SpriteLoaderBase : public LoaderBase {
 public:
  SpriteLoaderBase(Ref<IAssetsProvider> assetsProvider, Ref<IAssetsProviderExternal> assetsProviderExternal,
                   Ref<ISceneObjectHelper> sceneObjectHelper)
      : LoaderBase(std::move(assetsProvider), std::move(assetsProviderExternal), std::move(sceneObjectHelper)) {}
};

}  // namespace core
