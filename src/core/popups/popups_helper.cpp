/*
 * Turns a popup's hide event into a task that gives true, which its destruction or the caller's
 * token can cut short.
 */
#include "core/popups/popups_helper.h"

namespace core {

Task<bool> PopupsHelper::WaitPopupClosed(Handle<PopupViewBase> view, CancellationToken token) {
  if (!view) co_return false;
  if (view->IsHidden()) co_return true;
  const CompletionSource<> hidden;
  view->OnHided.Subscribe([hidden] { hidden.TryComplete(); });
  co_return co_await UnlessCancelled(hidden.GetTask().Until(LinkTokens(view->DestroyToken(), token)));
}

}  // namespace core
