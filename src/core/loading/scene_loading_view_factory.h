#pragma once

#include <string>

#include "core/assets/loader.h"
#include "framework/loading/loading_view.h"

namespace core {

/// Makes the loading view of a run after the start-up. None if the token is cancelled first.
class IBaseSceneLoadingViewFactory : public IFactoryAsync<ILoadingView> {};

/// Bound beside the factory by the module whose screen is being loaded.
class IBaseSceneLoadingViewFactoryKeysProvider : public virtual Object {
 public:
  virtual std::string GetLoaderKey() const = 0;
  /// Of a `LoadingViewConfig`, which need not exist.
  virtual std::string GetConfigKey() const = 0;
};

/// Serves one run, and releases what it loaded when that run's token is cancelled.
class BaseSceneLoadingViewFactory final : public IBaseSceneLoadingViewFactory, public LoaderBase {
 public:
  BaseSceneLoadingViewFactory(Ref<IAssetsProvider> assetsProvider, Ref<ISceneObjectHelper> sceneObjectHelper,
                              Ref<IBaseSceneLoadingViewFactoryKeysProvider> keysProvider);

  Task<Handle<ILoadingView>> CreateAsync(CancellationToken token) override;

 private:
  Task<Ref<LoadingViewConfig>> TryLoadConfig(CancellationToken token);

  Ref<IBaseSceneLoadingViewFactoryKeysProvider> keysProvider;
};

}  // namespace core
