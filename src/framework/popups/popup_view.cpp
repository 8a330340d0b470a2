/*
 * Raises the shown and hidden events; hiding again raises nothing until `Show` has run in between.
 */
#include "framework/popups/popup_view.h"

namespace framework {

void PopupViewBase::Show() {
  hidden = false;
  OnShown(this);
}

void PopupViewBase::Hide() {
  if (!std::exchange(hidden, true)) OnHided(this);
}

void PopupViewBase::Reset() {
  OnShown.Clear();
  OnHided.Clear();
  Data.reset();
}

}  // namespace framework
