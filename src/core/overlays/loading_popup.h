#pragma once

#include <vector>

#include "core/popups/popup_view_manager.h"

namespace core {

/// The spinner that covers the screen during a long request. Every user has a controller of its own.
class IOverlayLoadingPopupViewManager : public virtual Object {
 public:
  /// Completes when the spinner is up, on top of any popup.
  virtual Task<> ShowPopup(CancellationToken token = {}) = 0;
  /// Hides every spinner that this controller still shows.
  virtual void HidePopup() = 0;

  /// Shows it until the guard is run or dropped: `ScopeExit spinner = co_await overlay->ShowPopupScoped(token);`
  Task<ScopeExit> ShowPopupScoped(CancellationToken token = {});
};

class LoadingPopupView final : public PopupViewBase {
 public:
  void Fields(auto& field) { field("spinner", spinner); }

 private:
  void OnCreated() override;

  Handle<Node> spinner;
};

/// The loader of the overlay whose view is a `TView`.
template <class TView>
class IOverlayPopupLoader : public IPopupLoader {};

/// The controller of a popup that only code closes.
template <class TView>
class BaseOverlayPopupViewManager : public ViewManagerPopupBase, public IOverlayLoadingPopupViewManager {
 public:
  Task<> ShowPopup(CancellationToken token) override {
    const PopupShowing showing = BeginShowing(token, loader);
    const Ref<Template> source = co_await loader->LoadPopup(showing.Token());
    const Handle<TView> popup = co_await OpenPopupView<TView, OpenPopupForceRequest>(showing, source);
    showing.ThrowIfOpeningFailed();
    if (popup) popups.push_back(popup);
  }

  void HidePopup() override {
    for (const Handle<TView>& popup : std::exchange(popups, {})) {
      if (popup) popup->Hide();
    }
  }

 protected:
  BaseOverlayPopupViewManager(Ref<IOverlayPopupLoader<TView>> loader, Ref<IEventBus> eventBus)
      : ViewManagerPopupBase(std::move(eventBus)), loader(std::move(loader)) {}

 private:
  Ref<IOverlayPopupLoader<TView>> loader;
  std::vector<Handle<TView>> popups;
};

class IOverlayLoadingPopupLoader : public IOverlayPopupLoader<LoadingPopupView> {};

class OverlayLoadingPopupLoader final : public IOverlayLoadingPopupLoader, public LoaderBase {
 public:
  using LoaderBase::LoaderBase;

  Task<Ref<Template>> LoadPopup(CancellationToken token) override;
};

class OverlayLoadingPopupViewManager final : public BaseOverlayPopupViewManager<LoadingPopupView> {
 public:
  OverlayLoadingPopupViewManager(Ref<IOverlayLoadingPopupLoader> loader, Ref<IEventBus> eventBus);
};

}  // namespace core
