#pragma once

#include <cstdint>
#include <string>

#include "core/prelude.h"
#include "platform/assets/asset_library.h"

namespace platform {
class Container;
}

namespace core {

/// The game's one door to the catalog. Every load is matched by one `ReleaseAsset`; a `LoaderBase` keeps that count.
/// An unknown key, and a failed download or load, fail the task with `AssetError`.
class IAssetsProvider : public virtual Object {
 public:
  template <class T>
  Task<Ref<T>> LoadAsync(std::string key) {
    const Ref<Asset> asset = co_await LoadUntyped(std::move(key));
    if (!std::dynamic_pointer_cast<T>(asset)) ReleaseAsset(asset);
    co_return AssetAs<T>(asset);
  }

  /// Replaces the current scene, and completes when the new one is awake.
  virtual Task<> LoadSceneAsync(std::string key) = 0;
  virtual void ReleaseAsset(const Ref<Asset>& asset) = 0;

  /// The bytes still to download for the key and all that it depends on.
  virtual Task<int64_t> GetSize(std::string key) = 0;
  virtual bool CatalogResourceExists(const std::string& key) const = 0;
  /// Whether nothing of it is left to download; it need not be in memory.
  virtual Task<bool> IsAssetLoaded(std::string key) = 0;
  virtual Task<> DownloadAsset(std::string key, ProgressHandler progress = {}) = 0;

 protected:
  virtual Task<Ref<Asset>> LoadUntyped(std::string key) = 0;
};

/// `IAssetsProvider` over the platform's library. It keeps no state of its own.
class AssetsProvider : public IAssetsProvider {
 public:
  AssetsProvider(Ref<AssetLibrary> library, Ref<Container> container);

  Task<> LoadSceneAsync(std::string key) override;
  void ReleaseAsset(const Ref<Asset>& asset) override { library->Release(asset); }
  Task<int64_t> GetSize(std::string key) override;
  bool CatalogResourceExists(const std::string& key) const override { return library->Contains(key); }
  Task<bool> IsAssetLoaded(std::string key) override;
  Task<> DownloadAsset(std::string key, ProgressHandler progress) override;

 private:
  Task<Ref<Asset>> LoadUntyped(std::string key) override { return library->Load(std::move(key)); }

  Ref<AssetLibrary> library;
  Ref<Container> container;
};

}  // namespace core
