/*
 * Looks up visible popups, picks the next one from the queue, and evaluates a rule list.
 */
#include "framework/popups/popups_manager.h"

#include <algorithm>

namespace framework {

Handle<PopupViewBase> PopupsModuleStorage::GetCurrentOpenedPopup() const {
  return visiblePopups.empty() ? nullptr : visiblePopups.back();
}

Handle<PopupViewBase> PopupsModuleStorage::GetVisiblePopup(const Ref<PopupEntityBase>& entity) const {
  const auto found = std::ranges::find(visiblePopups, entity, [](const auto& view) { return view->Data; });
  return found == visiblePopups.end() ? nullptr : *found;
}

std::optional<QueuedPopup> PopupsModuleStorage::DequeuePopup() {
  if (queuedPopups.empty()) return std::nullopt;
  // The first of several equal minimums is taken: with the orders 2, 1, 1 the entry at index 1
  // leaves first, ahead of the later 1.
  const auto first = std::ranges::min_element(queuedPopups, {}, [](const auto& each) { return each.PopupData->Order; });
  QueuedPopup popup = std::move(*first);
  queuedPopups.erase(first);
  return popup;
}

bool PopupsManager::CanPopupBeOpened(const Ref<PopupRuleList>& rules) const {
  // An empty list allows the popup, as a missing one does.
  return !rules || std::ranges::all_of(*rules, &PopupRuleBase::CanBeOpened);
}

}  // namespace framework
