/*
 * Serves pictures from a file cache guarded by an index, and downloads those that are missing or
 * stale. A sprite request goes from index to file to decoding; a file that cannot be read or
 * decoded loses its index entry, and the request falls through to a new download. File access and
 * decoding are handed to the background work object, while the index is changed between those
 * waits.
 */
#include "core/assets/download_worker.h"

namespace core {

DownloadApiWorker::DownloadApiWorker(Ref<IConnectionLostViewManager> connectionLostViewManager, Ref<IFileSystem> files,
                                     Ref<IFileStorage<ExternalAssetsUserState>> fileStorage,
                                     Ref<IAppDebugProvider> appDebugProvider, Ref<IHttpTransport> http,
                                     Ref<IBackgroundWork> work)
    : connectionLostViewManager(std::move(connectionLostViewManager)),
      files(std::move(files)),
      fileStorage(std::move(fileStorage)),
      appDebugProvider(std::move(appDebugProvider)),
      http(std::move(http)),
      work(std::move(work)) {}

Task<Ref<Sprite>> DownloadApiWorker::DownloadSprite(ExternalAssetDto asset) {
  if (auto cached = co_await ReadCached(asset)) {
    // A null sprite means that decoding failed and the entry is already gone, so control moves on
    // to the download.
    if (Ref<Sprite> sprite = co_await CreateFromBytes(asset, std::move(*cached))) co_return sprite;
  }
  // There is no second fallback: if the new bytes do not decode either, the entry just stored is
  // dropped again and the caller gets null.
  co_return co_await CreateFromBytes(asset, co_await DownloadAndSaveNew(asset));
}

Task<> DownloadApiWorker::DownloadSpriteWithoutCreating(ExternalAssetDto asset) {
  if (!IsAssetLoaded(asset)) co_await DownloadAndSaveNew(asset);
}

bool DownloadApiWorker::IsAssetLoaded(const ExternalAssetDto& asset) const {
  const auto index = fileStorage->Data();
  if (!index) return false;
  const auto entry = index->ExternalAssetDtos.find(asset.key);
  // With hash "a1" stored, a request for "b2" gives false, and the new download overwrites the
  // same file, since its name depends on the key alone.
  return entry != index->ExternalAssetDtos.end() && entry->second.hash == asset.hash;
}

Task<std::string> DownloadApiWorker::DownloadAsset(std::string url) {
  for (;;) {
    HttpResponse response = co_await http->Send(HttpRequest::Get(url));
    // Only network errors repeat the loop; an HTTP error status throws out of it.
    if (!response.IsNetworkError()) {
      response.ThrowUnlessSuccess();
      co_return std::move(response.body);
    }
    co_await connectionLostViewManager->ShowErrorPopup();
  }
}

Task<std::string> DownloadApiWorker::DownloadAndSaveNew(ExternalAssetDto asset) {
  const std::string fileName = GetFileName(asset);
  const std::string bytes = co_await DownloadAsset(asset.url);
  // The file is written before the index changes, so a failed write leaves no new entry. The
  // lambda holds its own copies and does not need this worker.
  co_await work->Perform([files = files, fileName, bytes] { files->Write(fileName, bytes); });
  ChangeIndex([&](ExternalAssetsUserState& index) { index.ExternalAssetDtos[asset.key] = asset; });
  co_return bytes;
}

Task<std::optional<std::string>> DownloadApiWorker::ReadCached(ExternalAssetDto asset) {
  if (!IsAssetLoaded(asset)) co_return std::nullopt;
  try {
    co_return co_await work->Run([files = files, fileName = GetFileName(asset)] { return files->Read(fileName); });
  } catch (const FileError& error) {
    Discard(asset, error);
    co_return std::nullopt;
  }
}

Task<Ref<Sprite>> DownloadApiWorker::CreateFromBytes(ExternalAssetDto asset, std::string bytes) {
  try {
    // The lambda copies the bytes because the sprite takes over the originals afterwards.
    Bitmap pixels = co_await work->Run([bytes] { return Bitmap::Decode(bytes); });
    co_return Make<Sprite>(std::move(bytes), SpriteMeta(), std::move(pixels));
  } catch (const std::exception& error) {
    Discard(asset, error);
    co_return nullptr;
  }
}

void DownloadApiWorker::Discard(const ExternalAssetDto& asset, const std::exception& reason) {
  appDebugProvider->LogWarning("Discarding the picture " + asset.key + ": " + reason.what());
  // Only the entry goes; the file stays until a later download of that key overwrites it.
  ChangeIndex([&](ExternalAssetsUserState& index) { index.ExternalAssetDtos.erase(asset.key); });
}

void DownloadApiWorker::ChangeIndex(const std::function<void(ExternalAssetsUserState&)>& change) {
  const auto index = Make<ExternalAssetsUserState>();
  // The change is made on a copy, so whoever still holds the old index sees it unaltered.
  if (const auto stored = fileStorage->Data()) *index = *stored;
  change(*index);
  fileStorage->UpdateStorage(index);
}

std::string DownloadApiWorker::GetFileName(const ExternalAssetDto& asset) {
  CheckFileName(asset.key);
  return "ExternalAssets/" + asset.key + ".externalAsset";
}

}  // namespace core
