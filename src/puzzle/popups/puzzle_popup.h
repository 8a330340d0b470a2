#pragma once

#include "core/popups/popup_view_manager.h"
#include "platform/async/when_all.h"
#include "platform/scene/component_fields.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "puzzle/loader.h"
#include "puzzle/service.h"

namespace puzzle {

/// What the controllers of the puzzle's seven popups share: the way from the stored event to an open popup.
class PuzzlePopupViewManager : public ViewManagerPopupBase {
 public:
  void Inject(Ref<PuzzleLoader> ownLoader, Ref<IMinigamesService> minigamesService, Ref<IAppDebugProvider> debug) {
    loader = std::move(ownLoader);
    service = std::move(minigamesService);
    appDebugProvider = std::move(debug);
  }

 protected:
  explicit PuzzlePopupViewManager(Ref<IEventBus> eventBus) : ViewManagerPopupBase(std::move(eventBus)) {}

  /// Loads the template while `data` is under way, then the pictures that `slotsOf` names, and opens the popup. There
  /// is no view if `data` gives none or the showing is cancelled. Await it at once: it refers to `showing`.
  template <class View, class Request, class Entity>
  Task<Handle<View>> LoadAndOpen(const PopupShowing* showing, std::string key, Task<std::optional<Entity>> data,
                                 SpriteSlots (*slotsOf)(typename Entity::PopupSprites&)) {
    auto [source, entity] = co_await WhenAll(loader->LoadTemplate(key, showing->Token()), data);
    if (!entity || showing->IsCancelled()) co_return nullptr;
    co_await loader->LoadSprites(slotsOf(entity->sprites), showing->Token());
    co_return co_await OpenPopupView<View, Request>(*showing, source, std::move(*entity));
  }

  Ref<PuzzleLoader> loader;
  Ref<IMinigamesService> service;
  Ref<IAppDebugProvider> appDebugProvider;
};

}  // namespace puzzle
