#pragma once

#include "core/popups/popup_view_manager.h"
#include "platform/async/when_all.h"
#include "platform/scene/component_fields.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "puzzle/prelude.h"

namespace puzzle {

/// What the controllers of the puzzle's seven popups share: the way from the stored event to an open popup.
class PuzzlePopupViewManager : public ViewManagerPopupBase {
 protected:
  explicit PuzzlePopupViewManager(Ref<IEventBus> eventBus) : ViewManagerPopupBase(std::move(eventBus)) {}

  /// Waits for the template and the data, loads the pictures, and opens the popup. There is no view if `data` gives an
  /// empty optional or the showing is cancelled. Await it at once: it refers to `showing`.
  template <class View, class Request, class Entity, class Data>
  Task<Handle<View>> LoadAndOpen(const PopupShowing* showing, Task<Ref<Template>> popup, Task<Data> data,
                                 std::function<Task<typename Entity::PopupSprites>(CancellationToken)> loadSprites) {
    const auto [source, loaded] = co_await WhenAll(popup, data);
    const std::optional shown = loaded;
    if (!shown || showing->IsCancelled()) co_return nullptr;
    const Entity entity{*shown, co_await loadSprites(showing->Token())};
    co_return co_await OpenPopupView<View, Request>(*showing, source, entity);
  }
};

}  // namespace puzzle
