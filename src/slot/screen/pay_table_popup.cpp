/*
 * Flips through the pay table's pages and opens the popup by a forced request.
 */
#include "slot/screen/pay_table_popup.h"

namespace slot {

void PayTablePopupView::OnCreated() {
  backButton->onClick.Subscribe(this, &PayTablePopupView::Hide);
  ShowPage(0);
}

void PayTablePopupView::ShowPage(int page) {
  const int count = static_cast<int>(pages.size());
  if (count == 0) return;
  // Adding the count keeps the remainder from going negative: with 4 pages, -1 gives 3 and 4 gives
  // 0.
  currentPage = (page + count) % count;
  for (int index = 0; index < count; ++index) pages[index]->SetActive(index == currentPage);
}

Task<> PayTableViewManager::ShowPopup(CancellationToken token) {
  const PopupShowing showing = BeginShowing(token);
  co_await OpenPopupView<PayTablePopupView, OpenPopupForceRequest>(showing, loader->GetPayTablePopup());
}

}  // namespace slot
