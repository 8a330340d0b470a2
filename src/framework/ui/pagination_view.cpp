/*
 * Keeps a list of pages and a parallel list of points, and shows one entry of both at a time.
 * SetPages fills the lists, and later page changes go through TurnTo, which switches the old entry
 * off before the new one on.
 */
#include "framework/ui/pagination_view.h"

namespace framework {

void PaginationPointView::SetState(bool selected) {
  selectedState->SetActive(selected);
  unSelectedState->SetActive(!selected);
}

void PaginationView::SetPages(std::vector<Handle<Node>> pages) {
  cachedPages = std::move(pages);
  cachedPoints.clear();
  for (size_t page = 0; page < cachedPages.size(); ++page) {
    cachedPoints.push_back(Instantiate<PaginationPointView>(pointTemplate, pointsContainer));
    // The point must be pushed first, as SetShown indexes both lists.
    SetShown(page, false);
    cachedPages[page]->SetParent(pagesContainer);
  }
  // Reset before TurnTo, which would otherwise switch off an index left from an earlier, perhaps
  // longer set.
  currentPage = 0;
  TurnTo(0);
}

void PaginationView::ShowNextPage(bool fromLastToFirst) {
  if (currentPage + 1 < cachedPages.size()) {
    TurnTo(currentPage + 1);
  } else if (fromLastToFirst) {
    TurnTo(0);
  }
}

void PaginationView::ShowPrevPage(bool fromFirstToLast) {
  if (currentPage > 0) {
    TurnTo(currentPage - 1);
  } else if (fromFirstToLast) {
    // With no pages the subtraction wraps to a huge index, which TurnTo ignores because it returns
    // on an empty list.
    TurnTo(cachedPages.size() - 1);
  }
}

void PaginationView::TurnTo(size_t page) {
  if (cachedPages.empty()) return;
  // A lone page is not switched off and on again, which would stop its timers.
  if (page != currentPage) SetShown(currentPage, false);
  currentPage = page;
  SetShown(page, true);
}

void PaginationView::SetShown(size_t page, bool shown) const {
  // A page handle may be empty; its point still changes state.
  if (cachedPages[page]) cachedPages[page]->SetActive(shown);
  cachedPoints[page]->SetState(shown);
}

}  // namespace framework
