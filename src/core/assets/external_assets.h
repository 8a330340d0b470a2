#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/assets/assets_provider.h"
#include "core/assets/download_worker.h"
#include "core/records/external_content.h"
#include "core/storage/session_storage.h"
#include "platform/device/clock.h"

namespace core {

/// The values of `ExternalAssetDto::assetType`.
struct AssetType {
  static constexpr std::string_view CATALOG = "addressable";
  static constexpr std::string_view SPRITE = "sprite";
};

/// Fetches the art that the backend lists: pictures by URL, and assets of the catalog.
/// A preload takes its assets one after another, skips those outside their window, and logs and skips a failure.
class IAssetsProviderExternal : public virtual Object {
 public:
  virtual Task<> PreloadRequiredAssets(std::string assetTag, ProgressHandler progress, CancellationToken token) = 0;
  virtual Task<> PreloadAllAssets(std::string assetTag, ProgressHandler progress, CancellationToken token) = 0;
  virtual Task<> PreloadAllAssets(std::vector<ExternalAssetDto> assets, ProgressHandler progress,
                                  CancellationToken token) = 0;
  virtual Task<> PreloadAsset(ExternalAssetDto asset, ProgressHandler progress, CancellationToken token) = 0;

  /// Whatever the asset's window and type. Null if it is no picture; an HTTP error fails the task.
  virtual Task<Ref<Sprite>> GetSprite(ExternalAssetDto asset, CancellationToken token) = 0;

  /// Whether all of them are on the device; true for none.
  virtual Task<bool> AreAssetsLoaded(std::string assetTag, CancellationToken token) = 0;
  virtual Task<bool> AreAssetsLoaded(std::vector<ExternalAssetDto> assets, CancellationToken token) = 0;
};

/// Keeps no state of its own. A fetch that has begun runs on, whatever becomes of its token.
class AssetsProviderExternal : public IAssetsProviderExternal {
 public:
  AssetsProviderExternal(Ref<ISessionStorage<ExternalContentDto>> externalStorage,
                         Ref<IDownloadApiWorker> downloadApiWorker, Ref<IAssetsProvider> assetsProvider,
                         Ref<IAppDebugProvider> appDebugProvider, Ref<IClock> clock);

  Task<> PreloadRequiredAssets(std::string assetTag, ProgressHandler progress, CancellationToken token) override;
  Task<> PreloadAllAssets(std::string assetTag, ProgressHandler progress, CancellationToken token) override;
  Task<> PreloadAllAssets(std::vector<ExternalAssetDto> assets, ProgressHandler progress,
                          CancellationToken token) override;
  Task<> PreloadAsset(ExternalAssetDto asset, ProgressHandler progress, CancellationToken token) override;
  Task<Ref<Sprite>> GetSprite(ExternalAssetDto asset, CancellationToken token) override;
  Task<bool> AreAssetsLoaded(std::string assetTag, CancellationToken token) override;
  Task<bool> AreAssetsLoaded(std::vector<ExternalAssetDto> assets, CancellationToken token) override;

 private:
  std::vector<ExternalAssetDto> GetAssetsTagged(const std::string& assetTag) const;
  bool IsAvailable(const ExternalAssetDto& asset) const;

  Ref<ISessionStorage<ExternalContentDto>> externalStorage;
  Ref<IDownloadApiWorker> downloadApiWorker;
  Ref<IAssetsProvider> assetsProvider;
  Ref<IAppDebugProvider> appDebugProvider;
  Ref<IClock> clock;
};

}  // namespace core
