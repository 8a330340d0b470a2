#include "core/loading/scene_loading_view_factory.h"

#include "framework/loading/loading_view_config.h"

namespace core {

BaseSceneLoadingViewFactory::BaseSceneLoadingViewFactory(Ref<IAssetsProvider> assetsProvider,
                                                         Ref<ISceneObjectHelper> sceneObjectHelper,
                                                         Ref<IBaseSceneLoadingViewFactoryKeysProvider> keysProvider)
    : LoaderBase(std::move(assetsProvider), std::move(sceneObjectHelper)), keysProvider(std::move(keysProvider)) {}

Task<Handle<ILoadingView>> BaseSceneLoadingViewFactory::CreateAsync(CancellationToken token) {
  token.Register(Handler<>(this, &BaseSceneLoadingViewFactory::Dispose));
  const Ref<Template> source = co_await LoadComponentFromAssetObject<ILoadingView>(keysProvider->GetLoaderKey(), token);
  if (!source) co_return nullptr;
  const Ref<LoadingViewConfig> config = co_await TryLoadConfig(token);
  if (token.IsCancelled()) co_return nullptr;

  const Handle<ILoadingView> view = sceneObjectHelper->InstantiateTemplate(source)->GetComponent<ILoadingView>();
  if (config) view->SetConfig(*config);
  co_return view;
}

// Without its config the view keeps the template's own look.
Task<Ref<LoadingViewConfig>> BaseSceneLoadingViewFactory::TryLoadConfig(CancellationToken token) {
  const std::string key = keysProvider->GetConfigKey();
  try {
    if (assetsProvider->CatalogResourceExists(key)) co_return co_await LoadAsset<LoadingViewConfig>(key, token);
  } catch (const std::exception& error) {
    LogError("The loading view goes without " + key + ": " + error.what());
  }
  co_return nullptr;
}

}  // namespace core
