#pragma once

#include "framework/bus/event_bus.h"
#include "framework/popups/popups_manager.h"
#include "platform/di/container.h"

namespace framework {

/// Shows popups on their canvas, and queues those that may not open yet. Each handler may be empty.
template <std::derived_from<PopupEntityBase> T>
class IPopupsViewManager : public virtual Object {
 public:
  /// The one shown last, or none.
  virtual Handle<PopupViewBase> CurrentOpenedPopup() const = 0;
  bool IsAnyOpenedPopups() const { return static_cast<bool>(CurrentOpenedPopup()); }

  /// Calls one of the two, once: `onOpened` when the popup is shown and listed as visible, `onFail` if it cannot be
  /// shown or has been withdrawn.
  virtual void Open(Ref<T> entity, PopupOpenedHandler onOpened, std::function<void()> onFail) = 0;

  /// Hides the visible popup that was opened with that entity.
  virtual void Close(const Ref<T>& entity, std::function<void()> onClosed, std::function<void()> onFail) = 0;
};

/// Every popup that closes gives one queued popup its turn; if that is still blocked, it goes to the end of the queue.
class PopupsViewManager final : public Component, public IPopupsViewManager<PopupEntityBase> {
 public:
  PopupsViewManager(Ref<Container> container, Ref<IEventBus> eventBus, Ref<IPopupsManager> popupsManager,
                    WithId<Template, "PopupsCanvas"> canvasTemplate);

  Handle<PopupViewBase> CurrentOpenedPopup() const override { return popupsManager->GetCurrentOpenedPopup(); }
  void Open(Ref<PopupEntityBase> entity, PopupOpenedHandler onOpened, std::function<void()> onFail) override;
  void Close(const Ref<PopupEntityBase>& entity, std::function<void()> onClosed, std::function<void()> onFail) override;

 private:
  void OnCreated() override;

  Task<> TryOpen(QueuedPopup popup);
  Task<Ref<Template>> FindTemplate(Ref<PopupEntityBase> entity);
  Handle<PopupViewBase> Show(const Ref<Template>& source, const Ref<PopupEntityBase>& entity);
  void Watch(const Handle<PopupViewBase>& view);
  void Dismiss(const Handle<PopupViewBase>& view);
  void OpenNext();
  Task<> OpenNextInNextFrame();
  Handle<Node> GetCanvasTransform(PopupsCanvasType type);

  Ref<Container> container;
  Ref<IEventBus> eventBus;
  Ref<IPopupsManager> popupsManager;
  Ref<Template> canvasTemplate;
  Handle<Node> projectPopupsCanvas;
  Handle<Node> scenePopupsCanvas;
};

}  // namespace framework
