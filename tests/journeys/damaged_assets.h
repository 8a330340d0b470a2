#pragma once

#include "core/assets/assets_provider.h"
#include "tests/journeys/journey.h"

namespace journeys {

/// The game's assets, but for those whose key ends so: these fail to load, with `kError`.
class DamagedAssets final : public AssetsProvider {
 public:
  static constexpr char kError[] = "damaged asset";

  /// For the loaders that this module makes until the guard is dropped. The journey expects the error.
  static ScopeExit In(const Ref<Container>& module, std::string keyEnding) {
    return module->BindTemporarily<IAssetsProvider>(module->Create<DamagedAssets>(std::move(keyEnding)));
  }

  DamagedAssets(std::string keyEnding, Ref<AssetLibrary> library, Ref<Container> container)
      : AssetsProvider(library, std::move(container)), keyEnding(std::move(keyEnding)), library(library) {}

 private:
  Task<Ref<Asset>> LoadUntyped(std::string key) override {
    if (key.ends_with(keyEnding)) throw AssetError(kError + (' ' + key));
    co_return co_await library->Load(key);
  }

  std::string keyEnding;
  Ref<AssetLibrary> library;
};

}  // namespace journeys
