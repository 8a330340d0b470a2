#pragma once

#include <any>

#include "core/assets/loader.h"
#include "core/controllers/view_manager.h"
#include "core/popups/open_popup_requests.h"
#include "core/popups/popups_helper.h"
#include "framework/bus/event_bus.h"

namespace core {

/// The loader of a popup that needs nothing but its template.
class IPopupLoader : public virtual ILoader {
 public:
  /// Null if the token is cancelled.
  virtual Task<Ref<Template>> LoadPopup(CancellationToken token) = 0;
};

/// One showing of a popup, as a local of the coroutine that opens it. Once the popup is open, the showing ends when
/// that hides or is destroyed. Until then it is a scope guard: leaving the coroutine in any way ends it.
class [[nodiscard]] PopupShowing {
 public:
  PopupShowing(const PopupShowing&) = delete;
  PopupShowing& operator=(const PopupShowing&) = delete;

  /// Cancelled when the showing ends, or the caller's token is. Pass it to every load, wait and request.
  const CancellationToken& Token() const { return token; }
  bool IsCancelled() const { return token.IsCancelled(); }

  /// Waits for the open popup. True if it hid; false if it went with its scene or the caller's token was cancelled.
  Task<bool> Closed() const { return PopupsHelper::WaitPopupClosed(state->view, callerToken); }

  /// For a caller that must not take a popup that failed to open for one that the player has closed.
  void ThrowIfOpeningFailed() const;

 private:
  friend class ViewManagerPopupBase;

  struct State {
    CancellationSource viewTokenSource;
    Handle<PopupViewBase> view;
    bool opened = false;
  };

  PopupShowing(ViewManagerBase& controller, CancellationToken callerToken);

  Ref<State> state = Make<State>();
  CancellationToken callerToken;
  CancellationToken token;
  ScopeExit endUnlessOpened;
};

/// The base of every popup's controller. The usual life of a popup is
///
///   const PopupShowing showing = BeginShowing(token, loader);
///   const auto popup = co_await loader->LoadPopup(showing.Token());
///   const auto view = co_await OpenPopupView<GiftView, OpenPopupQueueRequest>(showing, popup, GiftEntity{...});
///   if (!view) co_return;
///   view->OnCollect.Subscribe(this, &GiftViewManager::Collect);
///   co_await showing.Closed();  // if the caller waits for that
class ViewManagerPopupBase : public ViewManagerBase {
 protected:
  explicit ViewManagerPopupBase(Ref<IEventBus> eventBus) : eventBus(std::move(eventBus)) {}

  /// Registers the caller's token and one of the view's own. The end of the showing tears the controller down, which
  /// first disposes `loader`. There is none for a template that somebody else holds.
  PopupShowing BeginShowing(CancellationToken token, Ref<ILoader> loader = nullptr);

  /// Opens the popup of a showing. Gives no view if the showing is cancelled, before or while the popup is queued, or
  /// if the opening fails, which is logged.
  template <class TView, class TRequest>
  Task<Handle<TView>> OpenPopupView(const PopupShowing& showing, Ref<Template> popup, std::any data = {}) {
    return As<TView>(Adopt(Open<TRequest>(std::move(popup), std::move(data), showing.token), showing.state));
  }

  /// Opens a further popup, whose closing does not tear the controller down; see `PopupsHelper::WaitPopupClosed`.
  template <class TView, class TRequest>
  Task<Handle<TView>> OpenPopupView(const CancellationToken& token, Ref<Template> popup, std::any data = {}) {
    return As<TView>(Open<TRequest>(std::move(popup), std::move(data), token));
  }

  Ref<IEventBus> eventBus;

 private:
  using Opening = Task<Handle<PopupViewBase>>;

  template <class TRequest>
  Opening Open(Ref<Template> popup, std::any data, CancellationToken token) {
    if (token.IsCancelled()) co_return nullptr;
    TRequest request;
    request.PopupAsset = std::move(popup);
    request.PopupData = std::move(data);
    request.Token = token;
    const auto response = co_await UnlessCancelled(eventBus->FireAsync(request).Until(token));
    co_return response ? response->OpenedPopup : nullptr;
  }

  static Opening Adopt(Opening opening, Ref<PopupShowing::State> state);

  template <class TView>
  static Task<Handle<TView>> As(Opening opening) {
    co_return (co_await opening).template As<TView>();
  }
};

}  // namespace core
