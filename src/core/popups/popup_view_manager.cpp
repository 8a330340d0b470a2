/*
 * Ties a popup's controller to one showing through a shared cancellation source. BeginShowing
 * registers the tokens, Adopt records whether the opening worked, and a detached wait then cancels
 * the source once the popup closes. If nothing opened, the scope guard cancels it instead.
 */
#include "core/popups/popup_view_manager.h"

#include <stdexcept>

namespace core {
namespace {

Task<> CancelWhenClosed(Handle<PopupViewBase> view, CancellationSource source) {
  // Hiding and destruction both end this wait, and both end the showing, so the result is ignored.
  co_await PopupsHelper::WaitPopupClosed(view);
  source.Cancel();
}

}  // namespace

PopupShowing::PopupShowing(ViewManagerBase& controller, CancellationToken callerToken)
    : callerToken(callerToken),
      token(controller.RegisterToken({callerToken, state->viewTokenSource.Token()})),
      endUnlessOpened([this] {
        if (!state->opened) state->viewTokenSource.Cancel();
      }) {}

void PopupShowing::ThrowIfOpeningFailed() const {
  // A withdrawal by the caller is no failure and does not throw.
  if (!state->opened && !callerToken.IsCancelled()) throw std::runtime_error("The popup could not be opened");
}

PopupShowing ViewManagerPopupBase::BeginShowing(CancellationToken token, Ref<ILoader> loader) {
  if (loader) AddToDisposables([loader] { loader->Dispose(); });
  return PopupShowing(*this, std::move(token));
}

ViewManagerPopupBase::Opening ViewManagerPopupBase::Adopt(Opening opening, Ref<PopupShowing::State> state) {
  // The state is shared, since the showing may be gone by the time this wait resumes.
  state->view = co_await opening;
  state->opened = static_cast<bool>(state->view);
  if (state->opened) CancelWhenClosed(state->view, state->viewTokenSource).Detach();
  co_return state->view;
}

}  // namespace core
