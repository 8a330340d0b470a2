/*
 * Collects widgets over the event bus and puts them into a panel in the scene. The service asks
 * which widgets exist for a place, the manager sorts them, and the view manager creates the panel
 * and then requests each widget in turn. The panel gets the whole set in one call, once the last
 * request has been answered. Hiding takes a separate path, which looks the panel up in the scene
 * tree.
 */
#include "core/panels/widget_panel.h"

#include <algorithm>

#include "platform/scene/scene_tree.h"

namespace core {

void WidgetPanelView::SetViewEntity(const WidgetViewEntity& entity) {
  for (const auto& [widget, data] : entity.Widgets) {
    const Handle<Node> container = data.Anchor == WidgetAnchor::Right  ? rightContainer
                                   : data.Anchor == WidgetAnchor::Left ? leftContainer
                                                                       : nullptr;
    if (!widget || !container) continue;  // an edge that the panel does not know keeps the widget out
    widget->WidgetObject()->SetParent(container);
    // Only widgets that were given a container are kept, so HideWidgets leaves the others alone.
    widgets.push_back(widget);
  }
}

void WidgetPanelView::HideWidgets() {
  for (const Handle<IWidgetView>& widget : widgets) {
    // A widget may have been destroyed since it was added, so its handle is tested again.
    if (widget) widget->Hide();
  }
}

Task<std::vector<WidgetDto>> WidgetService::GetAvailableWidgets(std::string place) {
  co_return (co_await eventBus->FireAsync(GetExternalWidgetConfigRequest{.Place = place})).Widgets;
}

Task<std::vector<WidgetDataViewEntity>> WidgetManager::GetAvailableWidgets(std::string place) {
  std::vector<WidgetDataViewEntity> entities;
  for (const WidgetDto& widget : co_await widgetService->GetAvailableWidgets(place)) {
    entities.push_back({widget.widgetId, widget.priority, widget.anchor});
  }
  // Widgets of equal priority keep the order of the response: a:2, b:1, c:1 becomes b, c, a.
  std::ranges::stable_sort(entities, {}, &WidgetDataViewEntity::Priority);
  co_return entities;
}

WidgetViewManager::WidgetViewManager(Ref<IWidgetLoader> widgetLoader, Ref<ISceneObjectHelper> sceneObjectHelper,
                                     Ref<IWidgetManager> widgetManager, Ref<IEventBus> eventBus,
                                     Ref<SceneTree> sceneTree)
    : widgetLoader(std::move(widgetLoader)),
      sceneObjectHelper(std::move(sceneObjectHelper)),
      widgetManager(std::move(widgetManager)),
      eventBus(std::move(eventBus)),
      sceneTree(std::move(sceneTree)) {}

Task<> WidgetViewManager::InitWidgets(std::string place, CancellationToken token) {
  const auto available = co_await widgetManager->GetAvailableWidgets(place);
  const auto panelTemplate = co_await widgetLoader->LoadWidgetPanel(token);
  if (token.IsCancelled()) co_return;
  // The lambda holds its own reference to the loader, so it can be disposed on cancellation even
  // if this manager is gone by then.
  token.Register([loader = widgetLoader] { loader->Dispose(); });
  const auto panel = sceneObjectHelper->InstantiateObjectWithComponentInScene<WidgetPanelView>(panelTemplate);

  WidgetViewEntity entity;
  for (const WidgetDataViewEntity& data : available) {
    // Awaited one at a time, so the widgets stay in priority order; a slow answer delays those
    // after it.
    const auto response = co_await eventBus->FireAsync(
        GetExternalWidgetRequest{.Place = place, .WidgetId = data.Id, .CancellationToken = token});
    if (response.widget) entity.Widgets.push_back({response.widget, data});
  }
  // The panel can go away with its scene during the requests above.
  if (panel) panel->SetViewEntity(entity);
}

void WidgetViewManager::HideWidgets() {
  if (const auto panel = View()) panel->HideWidgets();
}

Handle<WidgetPanelView> WidgetViewManager::View() {
  // An empty or dead handle leads to a new search, so the panel of a later scene is found too.
  // With no panel in the scene the handle stays empty and HideWidgets does nothing.
  if (!view) view = sceneTree->FindComponent<WidgetPanelView>();
  return view;
}

}  // namespace core
