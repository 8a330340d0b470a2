/*
 * Keeps ready-made icon views in a pool for each icon id, so that the reels can reuse them. `Init`
 * loads one template and fills the pools from it; after that, `GetIconView` and `ReturnToPool`
 * move views between the reels and an inactive place under a common parent. Cancelling the token
 * given to `Init` drops the pools.
 */
#include "slot/machine/icon_pools.h"

#include "slot/machine/icon_view.h"

namespace slot {
namespace {

// A skeleton counts first, so an icon with both pictures gets 10 views. An icon with neither
// starts with an empty pool, and its views are made on demand.
int PoolSizeFor(const IconAssetConfig& config) {
  return config.skeletonData ? 10 : config.iconSprite ? 5 : 0;
}

}  // namespace

ReelIconViewsFactory::ReelIconViewsFactory(Ref<IReelIconLoader> loader, Ref<ISceneHelper> sceneHelper,
                                           Ref<ISceneObjectHelper> sceneObjectHelper,
                                           Ref<IAppDebugProvider> debugProvider)
    : loader(std::move(loader)),
      sceneHelper(std::move(sceneHelper)),
      sceneObjectHelper(std::move(sceneObjectHelper)),
      debugProvider(std::move(debugProvider)) {}

Task<> ReelIconViewsFactory::Init(std::string slotName, IconConfigs iconAssetConfigs, CancellationToken token) {
  // Registered before the load starts, so that a cancellation during the load also disposes of the
  // loader.
  token.Register([self = RefTo(this)] { self->ClearPool(); });
  const Ref<Template> iconTemplate = co_await loader->LoadReelIcon(slotName, token);
  // Pools built after a cancellation would be left over, because the clean-up has already run.
  token.ThrowIfCancelled();

  // Must exist before the pools, whose constructors create views at once and park them here.
  poolParent = sceneHelper->RootObjectInstance()->CreateChild("PoolParent");
  for (const auto& config : iconAssetConfigs) {
    const auto create = [this, iconTemplate, config] { return CreateView(iconTemplate, *config); };
    if (!pools.try_emplace(config->iconId, create, PoolSizeFor(*config)).second) {
      throw std::invalid_argument(slotName + " has two icons with the id \"" + config->iconId + "\"");
    }
  }
}

Handle<MachineReelIconView> ReelIconViewsFactory::GetIconView(const std::string& iconId) {
  if (pools.empty()) throw std::logic_error("There are no icon pools: no slot is open, or it has no icons");
  auto pool = pools.find(iconId);
  if (pool == pools.end()) {
    debugProvider->LogError(AppDebugProviderChannels::SLOTS, "The slot has no icon \"" + iconId + "\"");
    // The map is sorted by id, so this is the icon with the lowest id, whatever the order of the
    // configs.
    pool = pools.begin();
  }
  const Handle<MachineReelIconView> view = pool->second.Get();
  view->GetNode().SetActive(true);
  return view;
}

// The view's own `Id` picks the pool, so a view that was handed out for an unknown id still
// returns to the pool it came from.
void ReelIconViewsFactory::ReturnToPool(const Handle<MachineReelIconView>& view) {
  Park(view->GetNode());
  // Once the visit has ended, the view goes with the scene.
  if (const auto pool = pools.find(view->Id); pool != pools.end()) pool->second.Return(view);
}

Handle<MachineReelIconView> ReelIconViewsFactory::CreateView(const Ref<Template>& iconTemplate,
                                                             const IconAssetConfig& config) const {
  const auto view = sceneObjectHelper->InstantiateObjectWithComponentInScene<MachineReelIconView>(iconTemplate);
  view->Init(config);
  Park(view->GetNode());
  return view;
}

void ReelIconViewsFactory::Park(Node& icon) const {
  icon.SetActive(false);
  icon.SetParent(poolParent);
}

void ReelIconViewsFactory::ClearPool() {
  pools.clear();
  loader->Dispose();
}

}  // namespace slot
