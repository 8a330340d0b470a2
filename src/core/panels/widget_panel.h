/*
 * Declares the chain that fills a screen's edge panel, from the bus request up to the component
 * that holds the widgets. Each layer sees only the interface below it: WidgetViewManager uses
 * IWidgetManager, which WidgetManager implements on top of IWidgetService. The data changes form
 * on the way, from WidgetDto to WidgetDataViewEntity, and is finally paired with the live widget
 * in WidgetViewEntity. The panel template comes separately, through IWidgetLoader.
 */
#pragma once

#include <string>
#include <vector>

#include "core/assets/loader.h"
#include "core/panels/widget_messages.h"
#include "framework/bus/event_bus.h"

namespace core {

/// The widgets that other modules put at the edges of a screen.
class IWidgetViewManager : public virtual Object {
 public:
  /// Creates the panel, which goes with the scene, and fills it.
  virtual Task<> InitWidgets(std::string place, CancellationToken token) = 0;
  /// Acts on the panel that is on screen, whoever created it.
  virtual void HideWidgets() = 0;
};

struct WidgetDataViewEntity {
  std::string Id;
  // Sorted in ascending order by WidgetManager, so 0 stands before 5.
  int Priority = 0;
  WidgetAnchor Anchor = WidgetAnchor::Right;
};

// What the panel is given: live widgets with their data, already in display order, since the panel
// does not sort.
struct WidgetViewEntity {
  struct WidgetViewEntityWrapper {
    Handle<IWidgetView> WidgetView;
    WidgetDataViewEntity DataViewEntity;
  };

  std::vector<WidgetViewEntityWrapper> Widgets;
};

class WidgetPanelView final : public Component {
 public:
  // Adds to the widgets already held; a second call does not remove those of the first.
  void SetViewEntity(const WidgetViewEntity& entity);
  void HideWidgets();

  void Fields(auto& field) {
    field("rightContainer", rightContainer);
    field("leftContainer", leftContainer);
  }

 private:
  // Both containers are filled in through Fields. If one is missing, the widgets for that edge are
  // left out.
  Handle<Node> rightContainer;
  Handle<Node> leftContainer;
  // Handles can outlive their widgets, so each one is tested before use.
  std::vector<Handle<IWidgetView>> widgets;
};

class IWidgetService : public virtual Object {
 public:
  // Gives the widgets in the order of the bus response; sorting is left to IWidgetManager.
  virtual Task<std::vector<WidgetDto>> GetAvailableWidgets(std::string place) = 0;
};

class WidgetService final : public IWidgetService {
 public:
  explicit WidgetService(Ref<IEventBus> eventBus) : eventBus(std::move(eventBus)) {}

  Task<std::vector<WidgetDto>> GetAvailableWidgets(std::string place) override;

 private:
  Ref<IEventBus> eventBus;
};

class IWidgetManager : public virtual Object {
 public:
  /// In the order in which they are to stand.
  virtual Task<std::vector<WidgetDataViewEntity>> GetAvailableWidgets(std::string place) = 0;
};

// Turns the service's answer into view data and puts it in order of priority.
class WidgetManager final : public IWidgetManager {
 public:
  explicit WidgetManager(Ref<IWidgetService> widgetService) : widgetService(std::move(widgetService)) {}

  Task<std::vector<WidgetDataViewEntity>> GetAvailableWidgets(std::string place) override;

 private:
  Ref<IWidgetService> widgetService;
};

class IWidgetLoader : public virtual ILoader {
 public:
  virtual Task<Ref<Template>> LoadWidgetPanel(CancellationToken token) = 0;
};

class WidgetLoader final : public IWidgetLoader, public LoaderBase {
 public:
  using LoaderBase::LoaderBase;

  Task<Ref<Template>> LoadWidgetPanel(CancellationToken token) override {
    // The asset has to carry a WidgetPanelView, the component that InitWidgets asks for when it
    // instantiates the template.
    return LoadComponentFromAssetObject<WidgetPanelView>("widgetPanel", token);
  }
};

class WidgetViewManager final : public IWidgetViewManager {
 public:
  WidgetViewManager(Ref<IWidgetLoader> widgetLoader, Ref<ISceneObjectHelper> sceneObjectHelper,
                    Ref<IWidgetManager> widgetManager, Ref<IEventBus> eventBus, Ref<SceneTree> sceneTree);

  Task<> InitWidgets(std::string place, CancellationToken token) override;
  void HideWidgets() override;

 private:
  Handle<WidgetPanelView> View();

  Ref<IWidgetLoader> widgetLoader;
  Ref<ISceneObjectHelper> sceneObjectHelper;
  Ref<IWidgetManager> widgetManager;
  Ref<IEventBus> eventBus;
  Ref<SceneTree> sceneTree;
  // Filled by View on first use and looked up again once the panel is gone. InitWidgets does not
  // set it.
  Handle<WidgetPanelView> view;
};

}  // namespace core
