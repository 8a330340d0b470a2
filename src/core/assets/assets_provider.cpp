/*
 * Forwards asset requests to the platform's library and derives the loaded state from the bytes
 * left to download. Scene loads take another path, through the scene loader with the outermost
 * container.
 */
#include "core/assets/assets_provider.h"

#include "platform/di/container.h"
#include "platform/scene/scene_loader.h"

namespace core {

AssetsProvider::AssetsProvider(Ref<AssetLibrary> library, Ref<Container> container)
    : library(std::move(library)), container(std::move(container)) {}

Task<> AssetsProvider::LoadSceneAsync(std::string key) {
  // A scene belongs to no module, so it is injected from the application's container.
  Ref<Container> application = container;
  while (application->GetParent()) application = application->GetParent();
  return LoadScene(std::move(key), application);
}

Task<int64_t> AssetsProvider::GetSize(std::string key) {
  co_return static_cast<int64_t>(library->GetDownloadSize(key));
}

Task<bool> AssetsProvider::IsAssetLoaded(std::string key) {
  // The await binds tighter than the comparison: 0 bytes left gives true, 2048 gives false.
  co_return co_await GetSize(std::move(key)) == 0;
}

Task<> AssetsProvider::DownloadAsset(std::string key, ProgressHandler progress) {
  return library->Download(std::move(key), std::move(progress));
}

}  // namespace core
