#pragma once

#include <optional>
#include <string>

#include "core/backend/error_view_manager.h"
#include "core/providers/debug_provider.h"
#include "core/records/external_content.h"
#include "core/storage/file_storage.h"
#include "platform/device/background_work.h"
#include "platform/net/http.h"
#include "platform/render/sprite.h"

namespace core {

/// Fetches the pictures that the backend lists and keeps them on the device: each is downloaded once per `hash`.
/// While the device is offline it shows the connection-lost popup and tries again. An HTTP error, a URL that may not be
/// fetched, an oversized reply and a key that leaves the cache folder fail the task.
class IDownloadApiWorker : public virtual Object {
 public:
  /// Null if what the server sends is no picture.
  virtual Task<Ref<Sprite>> DownloadSprite(ExternalAssetDto asset) = 0;
  virtual Task<> DownloadSpriteWithoutCreating(ExternalAssetDto asset) = 0;

  /// Whether the index holds the asset's key with its hash. The file is not looked at.
  virtual bool IsAssetLoaded(const ExternalAssetDto& asset) const = 0;
};

/// Keeps each picture in a file of its own under "ExternalAssets". All workers share the index, and use it on the main
/// thread alone, with no wait between reading and storing it.
class DownloadApiWorker : public IDownloadApiWorker {
 public:
  DownloadApiWorker(Ref<IConnectionLostViewManager> connectionLostViewManager, Ref<IFileSystem> files,
                    Ref<IFileStorage<ExternalAssetsUserState>> fileStorage, Ref<IAppDebugProvider> appDebugProvider,
                    Ref<IHttpTransport> http, Ref<IBackgroundWork> work);

  Task<Ref<Sprite>> DownloadSprite(ExternalAssetDto asset) override;
  Task<> DownloadSpriteWithoutCreating(ExternalAssetDto asset) override;
  bool IsAssetLoaded(const ExternalAssetDto& asset) const override;

 private:
  Task<std::string> DownloadAsset(std::string url);
  Task<std::string> DownloadAndSaveNew(ExternalAssetDto asset);
  Task<std::optional<std::string>> ReadCached(ExternalAssetDto asset);
  Task<Ref<Sprite>> CreateFromBytes(ExternalAssetDto asset, std::string bytes);
  void Discard(const ExternalAssetDto& asset, const std::exception& reason);
  void ChangeIndex(const std::function<void(ExternalAssetsUserState&)>& change);
  static std::string GetFileName(const ExternalAssetDto& asset);

  Ref<IConnectionLostViewManager> connectionLostViewManager;
  Ref<IFileSystem> files;
  Ref<IFileStorage<ExternalAssetsUserState>> fileStorage;
  Ref<IAppDebugProvider> appDebugProvider;
  Ref<IHttpTransport> http;
  Ref<IBackgroundWork> work;
};

}  // namespace core
