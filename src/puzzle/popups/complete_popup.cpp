/*
 * Collects the prize while its popup loads, and holds back the coins until the popup has closed.
 * The payment is shared between the collect, which fills it, and the showing, which decides when
 * it runs. Once the popup is open, a detached task takes the payment over, so the caller needn't
 * wait for the close.
 */
#include "puzzle/popups/complete_popup.h"

namespace puzzle {
namespace {

// Takes the payment by value, so the coroutine owns it after the caller has returned.
Task<> PayWhenClosed(Task<bool> closed, ScopeExit payment) {
  co_await closed;
  payment.Run();
}

}  // namespace

void PuzzleCompletePopupView::SetData(const PopupEntityBase& entity) {
  const auto& data = entity.DataAs<PuzzleCompletePopupEntity>();
  backgroundImage->SetSprite(data.sprites.PopupBackgroundSprite);
  collectButtonImage->SetSprite(data.sprites.CollectButtonSprite);
  winAmountText->SetText(data.winAmountText);
  buttonText->SetText(data.buttonText);
}

Task<> PuzzleCompletePopupViewManager::ShowCompletePopup(CancellationToken token) {
  const PopupShowing showing = BeginShowing(token, loader);
  const auto payment = Make<ScopeExit>();
  // Covers each exit without a view, exceptions included. After a successful opening the payment
  // has been moved out, and nothing is left to run here.
  const ScopeExit payUnlessShown([payment] { payment->Run(); });
  const auto view = co_await LoadAndOpen<PuzzleCompletePopupView, OpenPopupForceRequest, PuzzleCompletePopupEntity>(
      &showing, loader->LoadCompletePopupAsset(showing.Token()), Collect(payment),
      [this](CancellationToken loading) { return loader->LoadCompletePopupSprites(loading); });
  if (view) PayWhenClosed(showing.Closed(), std::move(*payment)).Detach();
}

Task<std::optional<PuzzleCompletePopupData>> PuzzleCompletePopupViewManager::Collect(Ref<ScopeExit> payment) {
  const ScopeExit holdBalance = topPanelViewManager->HoldBalance();  // until `payment` holds the prize
  const auto data = co_await manager->GetCompletePopupData();
  if (data) *payment = topPanelViewManager->AddCoinsLater(data->winAmount);
  co_return data;
}

}  // namespace puzzle
