/*
 * Holds the pages of the pay table and moves between them by index. NextPage and PreviousPage step
 * one past the current page without checking, and ShowPage brings the index back into range.
 */
#pragma once

#include "core/popups/popup_view_manager.h"
#include "platform/ui/button.h"
#include "slot/loading/slot_loader.h"

namespace slot {

/// Shows one of its pages at a time. Paging wraps around.
class PayTablePopupView final : public PopupViewBase {
 public:
  void Fields(auto& field) {
    field("pages", pages);
    field("backButton", backButton);
  }
  void Operations(auto& operation) {
    // The base adds its own operations first, which would be lost without this call.
    PopupViewBase::Operations(operation);
    operation("NextPage", &PayTablePopupView::NextPage);
    operation("PreviousPage", &PayTablePopupView::PreviousPage);
  }

  int CurrentPage() const { return currentPage; }
  void NextPage() { ShowPage(currentPage + 1); }
  void PreviousPage() { ShowPage(currentPage - 1); }

 private:
  void OnCreated() override;
  void ShowPage(int page);

  std::vector<Handle<Node>> pages;
  Handle<ui::Button> backButton;
  // Written only by ShowPage, so it stays below the number of pages, or at 0 when there are none.
  int currentPage = 0;
};

/// Opens the slot's pay table over whatever is showing.
class PayTableViewManager final : public IPayTableViewManager, public ViewManagerPopupBase {
 public:
  PayTableViewManager(Ref<IEventBus> eventBus, Ref<ISlotLoader> loader)
      : ViewManagerPopupBase(std::move(eventBus)), loader(std::move(loader)) {}

  Task<> ShowPopup(CancellationToken token) override;

 private:
  Ref<ISlotLoader> loader;
};

}  // namespace slot
