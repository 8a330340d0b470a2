#pragma once

#include "core/providers/debug_provider.h"
#include "slot/loading/asset_loaders.h"
#include "slot/machine/machine_contracts.h"

namespace slot {

/// Idle objects, and a way to make another when there is none.
template <class T>
class ObjectPool {
 public:
  ObjectPool(std::function<T()> generator, int poolSize) : objectGenerator(std::move(generator)) {
    if (!objectGenerator) throw std::invalid_argument("objectGenerator");
    for (int i = 0; i < poolSize; ++i) objects.push_back(objectGenerator());
  }

  T Get() {
    if (objects.empty()) return objectGenerator();
    T item = std::move(objects.back());
    objects.pop_back();
    return item;
  }

  void Return(T item) { objects.push_back(std::move(item)); }

 private:
  std::vector<T> objects;
  std::function<T()> objectGenerator;
};

/// A pool for each icon id. An id that the slot lacks is logged, and shown as the slot's first icon.
class ReelIconViewsFactory final : public IReelIconViewsFactory {
 public:
  ReelIconViewsFactory(Ref<IReelIconLoader> loader, Ref<ISceneHelper> sceneHelper,
                       Ref<ISceneObjectHelper> sceneObjectHelper, Ref<IAppDebugProvider> debugProvider);

  Task<> Init(std::string slotName, IconConfigs iconAssetConfigs, CancellationToken token) override;
  Handle<MachineReelIconView> GetIconView(const std::string& iconId) override;
  void ReturnToPool(const Handle<MachineReelIconView>& view) override;

 private:
  Handle<MachineReelIconView> CreateView(const Ref<Template>& iconTemplate, const IconAssetConfig& config) const;
  void Park(Node& icon) const;
  void ClearPool();

  Ref<IReelIconLoader> loader;
  Ref<ISceneHelper> sceneHelper;
  Ref<ISceneObjectHelper> sceneObjectHelper;
  Ref<IAppDebugProvider> debugProvider;
  std::map<std::string, ObjectPool<Handle<MachineReelIconView>>> pools;
  Handle<Node> poolParent;
};

}  // namespace slot
