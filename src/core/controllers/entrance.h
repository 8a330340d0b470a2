#pragma once

// A button or banner that a module gives to another module's screen, and that opens the giver's popup.

#include "core/assets/loader.h"
#include "core/controllers/view_manager.h"
#include "core/overlays/input_locker.h"
#include "core/providers/debug_provider.h"

namespace core {

/// The template binds its tap to `OnClickHandler`.
class EntranceView : public Component {
 public:
  Event<> OnClick;

  void OnClickHandler() { OnClick(); }

  void Operations(auto& operation) { operation("OnClickHandler", &EntranceView::OnClickHandler); }
};

/// Serves one entrance until its requester's token is cancelled. The input is locked from a tap until the popup opens,
/// or fails to. A popup or a refresh that fails is logged, and leaves the button as it was.
class EntranceViewManager : public ViewManagerBase {
 public:
  void Inject(Ref<IOverlayLockUIPopupViewManager> inputLocker, Ref<ISceneObjectHelper> objects,
              Ref<IAppDebugProvider> debug);

 protected:
  /// Gives the token to load with. Its cancellation disposes the loader.
  CancellationToken BeginEntrance(const CancellationToken& requestToken, Ref<ILoader> loader);

  /// In the scene, and ready for taps. None if the token has been cancelled.
  template <class TView>
  Handle<TView> CreateEntrance(const Ref<Template>& source) {
    if (GetToken().IsCancelled()) return nullptr;
    const Handle<TView> view = sceneObjectHelper->InstantiateObjectWithComponentInScene<TView>(source);
    view->OnClick.Subscribe(this, &EntranceViewManager::OnClickHandler);
    return view;
  }

 private:
  /// Completes once the popup is open.
  virtual Task<> OpenPopup(CancellationToken token) = 0;
  virtual Task<> WaitForClose() = 0;
  /// After each showing of the popup, unless the entrance has gone.
  virtual Task<> RefreshButton() { return {}; }

  Task<> OnClickHandler();

  Ref<IOverlayLockUIPopupViewManager> overlayLockUIPopupViewManager;
  Ref<ISceneObjectHelper> sceneObjectHelper;
  Ref<IAppDebugProvider> appDebugProvider;
};

}  // namespace core
