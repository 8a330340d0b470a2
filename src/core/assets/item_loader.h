#pragma once

#include "core/assets/loader.h"

namespace core {

/// The base of a loader that creates items for a view to adopt. `Dispose` destroys them, so that none is left behind
/// if that view never shows.
class ItemLoaderBase : public LoaderBase {
 public:
  using LoaderBase::LoaderBase;

  void Dispose() override {
    for (const Handle<Node>& item : std::exchange(createdItems, {})) {
      if (item) item->Destroy();
    }
    LoaderBase::Dispose();
  }

 protected:
  /// Gives the T of each, outside any canvas; none if the token is cancelled.
  template <class T>
  Task<std::vector<Handle<T>>> CreateItems(std::string key, size_t count, CancellationToken token) {
    const Ref<Template> source = co_await LoadAsset<Template>(std::move(key), std::move(token));
    std::vector<Handle<T>> items;
    while (source && items.size() < count) {
      const Handle<Node> item = createdItems.emplace_back(sceneObjectHelper->InstantiateTemplate(source));
      items.push_back(item->GetComponent<T>());
    }
    co_return items;
  }

 private:
  std::vector<Handle<Node>> createdItems;
};

}  // namespace core
