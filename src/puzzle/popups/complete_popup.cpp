#include "puzzle/popups/complete_popup.h"

namespace puzzle {
namespace {

SpriteSlots CompletePopupSprites(PuzzleCompletePopupEntity::PopupSprites& sprites) {
  return {{AssetKeys::CompletePopupBackground, &sprites.PopupBackgroundSprite},
          {AssetKeys::CompletePopupCollectButton, &sprites.CollectButtonSprite}};
}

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
  const ScopeExit payUnlessShown([payment] { payment->Run(); });
  const auto view = co_await LoadAndOpen<PuzzleCompletePopupView, OpenPopupForceRequest>(
      &showing, "PuzzleModule/PuzzleCompletePopup", GetCompletePopupData(payment), CompletePopupSprites);
  if (view) PayWhenClosed(showing.Closed(), std::move(*payment)).Detach();
}

Task<std::optional<PuzzleCompletePopupEntity>> PuzzleCompletePopupViewManager::GetCompletePopupData(
    Ref<ScopeExit> payment) {
  const auto winAmount = co_await service->TryToCollect();
  if (!winAmount) co_return std::nullopt;
  *payment = topPanelViewManager->AddCoinsLater(*winAmount);
  co_return PuzzleCompletePopupEntity{.winAmountText = loader->CoinsText(*winAmount),
                                      .buttonText = loader->Text(TextKeys::CompletePopupButtonTextKey)};
}

}  // namespace puzzle
