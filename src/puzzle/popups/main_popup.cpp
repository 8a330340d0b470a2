/*
 * Fills the board from one entity and reacts to its buttons. ShowMainPopup opens the view, keeps
 * it in `view` and only then subscribes the handlers, which rely on it. The view merely passes
 * clicks on as events; the controller decides what they lead to. Whatever the click, the board
 * ends up hidden, after a signal has been fired or the prize popup started.
 */
#include "puzzle/popups/main_popup.h"

#include "contracts/puzzle/messages.h"
#include "platform/anim/tween.h"

namespace puzzle {

void PuzzleMainPopupView::OnCreated() {
  buyCoinsButton->onClick.Subscribe(this, [this] { OnBuyCoinsClick(); });
  claimEventButton->onClick.Subscribe(this, [this] { OnClaimClick(); });
  goToSpecialOfferButton->onClick.Subscribe(this, [this] { OnSpecialOfferClick(); });
}

void PuzzleMainPopupView::SetData(const PopupEntityBase& entity) {
  const auto& data = entity.DataAs<PuzzleMainPopupEntity>();
  SetSprites(data.sprites);
  timer->StartCounting(data.availableTo, data.timerFormat);
  winCoinsAmount->SetText(data.winAmountText);
  claimButtonText->SetText(data.claimButtonText);
  toThePuzzleButtonText->SetText(data.toThePuzzleButtonText);
  buyButtonText->SetText(data.buyButtonText);

  // The whole picture takes the place of the single pieces, so a completed board shows no
  // highlights either. Nothing here hides a piece again: this counts on the template's hidden
  // start, and a second call with fewer pieces would leave the old ones visible.
  if (data.eventCompleted) {
    completePuzzleImage->GetNode().SetActive(true);
  } else {
    for (const auto& status : data.puzzlesStatuses) ShowPiece(status);
  }
  // Completed but unclaimed shows the button; completed and claimed hides it, while the right part
  // still shows its completed picture.
  claimEventButton->GetNode().SetActive(data.eventCompleted && !data.eventClaimed);
  goToSpecialOfferButton->GetNode().SetActive(data.hasSpecialOffer);  // or it would only close the board
  rightPopupCompleteImage->GetNode().SetActive(data.eventCompleted);
}

void PuzzleMainPopupView::SetSprites(const PuzzleMainPopupEntity::PopupSprites& sprites) {
  backgroundImage->SetSprite(sprites.BackgroundSprite);
  title->SetSprite(sprites.TitleSprite);
  // Takes the size from the sprite, so it has to follow SetSprite.
  title->SetNativeSize();
  backButtonImage->SetSprite(sprites.BackButtonSprite);
  infoPanelImage->SetSprite(sprites.InfoPanelSprite);
  buyCoinsButtonImage->SetSprite(sprites.BuyCoinsButtonSprite);
  claimEventButtonImage->SetSprite(sprites.ClaimButtonSprite);
  howToPlayOpenButtonImage->SetSprite(sprites.HowToPlayButtonSprite);
  howToPlayPopupImage->SetSprite(sprites.HowToPlayPopupSprite);
  howToPlayCloseButtonImage->SetSprite(sprites.HowToPlayCloseSprite);
  leftPopupImage->SetSprite(sprites.LeftPopupPartSprite);
  rightPopupImage->SetSprite(sprites.RightPopupPartSprite);
  completePuzzleImage->SetSprite(sprites.CompletePuzzleSprite);
  rightPopupCompleteImage->SetSprite(sprites.RightPopupCompletePuzzleSprite);
  goToSpecialOfferButtonImage->SetSprite(sprites.OpenSpecialOfferButtonSprite);
  // Hidden pieces get their sprites too, so ShowPiece only has to activate a node.
  for (size_t i = 0; i < kPieceCount; ++i) {
    puzzlePiecesImages.at(i)->SetSprite(sprites.PuzzlePiecesSprites[i]);
    highlightPiecesImages.at(i)->SetSprite(sprites.PuzzleHighlightsSprites[i]);
  }
}

void PuzzleMainPopupView::ShowPiece(const PuzzleMainPopupEntity::PuzzleStatus& status) {
  puzzlePiecesImages.at(status.puzzleIndex)->GetNode().SetActive(true);
  if (!status.isNew) return;
  ui::Image& highlight = *highlightPiecesImages.at(status.puzzleIndex);
  highlight.GetNode().SetActive(true);
  // Starts transparent, or the fade to opaque would have nothing to show.
  highlight.SetColor({1, 1, 1, 0});
  // Yoyo reverses every other pass: 8 passes of 0.5 s last 4 s and make four blinks. The even
  // count ends on transparent; an odd one would leave the highlight lit.
  anim::ColorTo(highlight, {1, 1, 1, 1}, 0.5s).SetLoops(8, anim::LoopMode::Yoyo);
}

// The signal is built without arguments, so this suits only signals that need no data.
template <class Signal>
void PuzzleMainPopupViewManager::LeaveFor() {
  eventBus->Fire(Signal{});
  view->Hide();
}

Task<> PuzzleMainPopupViewManager::ShowMainPopup(CancellationToken token) {
  // Lives in this coroutine's frame until the opening is over, which keeps the pointer passed to
  // LoadAndOpen valid.
  const PopupShowing showing = BeginShowing(token, loader);
  try {
    view = co_await LoadAndOpen<PuzzleMainPopupView, OpenPopupQueueRequest, PuzzleMainPopupEntity>(
        &showing, loader->LoadMainPopupAsset(showing.Token()), manager->GetMainPopupData(),
        [this](CancellationToken loading) { return loader->LoadMainPopupSprites(loading); });
    // No event or a cancelled showing is a normal outcome, so it is not logged.
    if (!view) co_return;
    using Self = PuzzleMainPopupViewManager;
    view->OnClaimClick.Subscribe(this, &Self::Claim);
    view->OnBuyCoinsClick.Subscribe(this, &Self::LeaveFor<OnShopButtonClickedSignal>);
    view->OnSpecialOfferClick.Subscribe(this, &Self::LeaveFor<OnSpecialOfferButtonClickedSignal>);
  } catch (const std::exception& error) {
    appDebugProvider->LogError(std::string("Something went wrong in main popup. Message = $") + error.what());
  }
}

void PuzzleMainPopupViewManager::Claim() {
  // A board that waited in the queue was drawn before an earlier board's prize was collected.
  if (manager->IsEventClaimable()) ShowPrize().Detach();
  view->Hide();
}

// Catches its own errors, because after Detach nobody awaits the task to receive them. The empty
// token keeps the prize independent of the token that the board was opened with.
Task<> PuzzleMainPopupViewManager::ShowPrize() {
  try {
    co_await completePopupViewManager->ShowCompletePopup({});
  } catch (const std::exception& error) {
    appDebugProvider->LogError(error.what());
  }
}

}  // namespace puzzle
