/*
 * Opens popups, queues those whose rules refuse, and gives the queue a turn when one goes away.
 * `Open` starts `TryOpen`, which checks the token and the rules, finds the template, and has
 * `Show` create the view, fill it and list it as visible. `Watch` ties the view's hiding and
 * destruction to `Dismiss` and to the next queued popup, which goes through `TryOpen` again, rules
 * included.
 */
#include "framework/popups/popups_view_manager.h"

#include <stdexcept>

#include "framework/popups/popup_requests.h"
#include "framework/utilities/error_text.h"
#include "framework/utilities/lifecycle_events.h"
#include "platform/scene/scene_tree.h"
#include "platform/scene/template.h"

namespace framework {

PopupsViewManager::PopupsViewManager(Ref<Container> container, Ref<IEventBus> eventBus,
                                     Ref<IPopupsManager> popupsManager, WithId<Template, "PopupsCanvas"> canvasTemplate)
    : container(std::move(container)),
      eventBus(std::move(eventBus)),
      popupsManager(std::move(popupsManager)),
      canvasTemplate(std::move(canvasTemplate)) {}

void PopupsViewManager::OnCreated() {
  projectPopupsCanvas = Instantiate(canvasTemplate, container, &GetNode());
}

void PopupsViewManager::Open(Ref<PopupEntityBase> entity, PopupOpenedHandler onOpened, std::function<void()> onFail) {
  if (!entity) throw std::invalid_argument("There is no popup entity to open");
  TryOpen({std::move(entity), std::move(onOpened), std::move(onFail)}).Detach();
}

void PopupsViewManager::Close(const Ref<PopupEntityBase>& entity, std::function<void()> onClosed,
                              std::function<void()> onFail) {
  const Handle<PopupViewBase> view = popupsManager->GetVisiblePopup(entity);
  if (!view) {
    LogError("Popup with id " + entity->Id + " can't be found in visiblePopups");
    if (onFail) onFail();
    return;
  }
  // `Hide` raises `OnHided`, so a later subscription would miss it.
  if (onClosed) view->OnHided.Subscribe(std::move(onClosed));
  view->Hide();
}

Task<> PopupsViewManager::TryOpen(QueuedPopup popup) {
  const Ref<PopupEntityBase> entity = popup.PopupData;
  Handle<PopupViewBase> view;
  try {
    // Checked on every attempt: a popup withdrawn while it waited is dropped at its turn and ends
    // in `OnFail`.
    entity->Token.ThrowIfCancelled();
    if (!popupsManager->CanPopupBeOpened(container->TryResolve<PopupRuleList>(entity->PopupOpenRule))) {
      // Neither handler runs now; both travel with the popup until a later attempt settles it.
      popupsManager->EnqueuePopup(std::move(popup));
      co_return;
    }
    if (const Ref<Template> source = co_await FindTemplate(entity).Until(entity->Token)) view = Show(source, entity);
  } catch (...) {
    LogUnhandled();
  }

  // The opener resumes inside these calls, so they come when everything else is in place.
  if (view) {
    if (popup.OnOpened) popup.OnOpened(view);
  } else {
    // A failed popup raises no `OnHided` to pass the turn on. Without this call, the rest of the
    // queue would wait for some other popup to close.
    OpenNext();
    if (popup.OnFail) popup.OnFail();
  }
}

Task<Ref<Template>> PopupsViewManager::FindTemplate(Ref<PopupEntityBase> entity) {
  if (const auto* byId = dynamic_cast<const PopupEntityWithId*>(entity.get())) {
    const auto response = co_await eventBus->FireAsync(LoadPopupAssetRequest{.AssetId = byId->PopupId});
    if (response.Exception) LogError(ErrorMessage(response.Exception));
    co_return response.Result;
  }
  // The reference cast throws `std::bad_cast` for an entity of another kind, which `TryOpen` logs
  // and treats as a failed opening.
  const Ref<Template>& source = dynamic_cast<const PopupEntityWithAssetTemplate&>(*entity).PopupViewTemplate;
  if (!source) throw std::invalid_argument("The popup to open has no template");
  co_return source;
}

Handle<PopupViewBase> PopupsViewManager::Show(const Ref<Template>& source, const Ref<PopupEntityBase>& entity) {
  const Handle<PopupViewBase> view = Instantiate<PopupViewBase>(source, container);
  // Until the last step has succeeded, an exception from `SetData` or `Show` removes the
  // half-built view and its subscriptions.
  ScopeExit undo([&] { Dismiss(view); });
  Watch(view);
  view->Data = entity;
  view->SetData(*entity);
  view->Show();
  view->GetNode().SetParent(GetCanvasTransform(entity->CanvasType), Keep::Local);
  // A view may hide itself during `Show`. `Dismiss` has then run already, and adding the view now
  // would bring back the entry it removed.
  if (!view->IsHidden()) popupsManager->AddPopupAsVisible(view);
  undo.Dismiss();
  return view;
}

void PopupsViewManager::Watch(const Handle<PopupViewBase>& view) {
  view->OnHided.Subscribe(this, [this, view] {
    Dismiss(view);
    OpenNext();
  });
  // Covers a view that is destroyed without hiding, say along with its canvas; otherwise it would
  // stay listed and the queue would get no turn.
  view->GetNode().AddComponent<LifecycleEventWrapperComponent>()->OnDestroyEvent.Subscribe(this, [this, view] {
    Dismiss(view);
    OpenNextInNextFrame().Detach();
  });
}

void PopupsViewManager::Dismiss(const Handle<PopupViewBase>& view) {
  // Unsubscribing comes before `Destroy`, whose event would otherwise give the queue a second turn
  // for the same popup.
  view->OnHided.UnsubscribeAll(this);
  for (const auto& wrapper : view->GetNode().GetComponents<LifecycleEventWrapperComponent>()) {
    wrapper->OnDestroyEvent.UnsubscribeAll(this);
  }
  popupsManager->Remove(view);
  view->GetNode().Destroy();
}

void PopupsViewManager::OpenNext() {
  if (auto popup = popupsManager->DequeuePopup()) TryOpen(std::move(*popup)).Detach();
}

// A scene's tokens are cancelled after its destroy hooks. Only then is it known which queued popups went with it.
Task<> PopupsViewManager::OpenNextInNextFrame() {
  co_await NextFrame();
  OpenNext();
}

Handle<Node> PopupsViewManager::GetCanvasTransform(PopupsCanvasType type) {
  if (type == PopupsCanvasType::Project) return &*projectPopupsCanvas;
  // Made on first use, and again once the previous canvas is gone or doomed.
  if (!scenePopupsCanvas || scenePopupsCanvas->IsDoomed()) {
    scenePopupsCanvas = Instantiate(canvasTemplate, container, GetNode().GetTree().CreateNode("PopupsSceneRoot"));
  }
  return scenePopupsCanvas;
}

}  // namespace framework
