/*
 * Fills the three popups' views and takes each popup from loading to closing. Every `Show` method
 * begins a showing, has `LoadAndOpen` bring template, data and pictures together, ties the view's
 * event to the board, and waits for the close. The views turn a button's click into that event.
 */
#include "puzzle/popups/announcements.h"

namespace puzzle {
namespace {

// The promo has nothing to compute, but `LoadAndOpen` is given a data task for each popup, so this
// supplies an empty one.
Task<PuzzlePromoPopupData> GetPromoPopupData() {
  co_return {};
}

}  // namespace

void PuzzlePromoPopupView::OnCreated() {
  toThePuzzleButton->onClick.Subscribe(this, [this] { OnToThePuzzleButtonClick(); });
}

void PuzzlePromoPopupView::SetData(const PopupEntityBase& entity) {
  const auto& sprites = entity.DataAs<PuzzlePromoPopupEntity>().sprites;
  backgroundImage->SetSprite(sprites.PopupBackgroundSprite);
  // Has to follow `SetSprite`, because the native size is that of the sprite in place.
  backgroundImage->SetNativeSize();
  closeButtonImage->SetSprite(sprites.CloseButtonSprite);
  toThePuzzleButtonImage->SetSprite(sprites.ToThePuzzleButtonSprite);
}

void PiecesPopupView::OnCreated() {
  puzzleMainPageButton->onClick.Subscribe(this, [this] {
    // Cleared before the event is raised, so a listener that asks `GoBackToGame` already gets
    // false.
    goBackToGame = false;
    OnPuzzleMainPageButtonClick();
  });
}

void PiecesPopupView::SetData(const PopupEntityBase& entity) {
  const auto& data = entity.DataAs<PiecesPopupEntity>();
  backgroundImage->SetSprite(data.sprites.PopupBackgroundSprite);
  backToMainMenuButtonImage->SetSprite(data.sprites.BackToGameButtonSprite);
  toThePuzzleButtonImage->SetSprite(data.sprites.ToThePuzzleButtonSprite);
  titleImage->SetSprite(data.sprites.TitleSprite);
  puzzleIconImage->SetSprite(data.sprites.PuzzlePieceSprite);
  winCoinsAmount->SetText(data.winAmountText);
  messageText->SetText(data.messageText);
  puzzleInfoText->SetText(data.puzzleInfoText);
  backToGameButtonText->SetText(data.backToGameButtonText);
  toThePuzzleButtonText->SetText(data.toThePuzzleButtonText);
}

void AnnouncementViewManager::LeadToBoard(Event<>& click, Handle<PopupViewBase> view) {
  click.Subscribe(this, [this, view] {
    // Detached, so the click does not wait for the board. The empty token keeps the board apart
    // from this popup's own showing, which the `Hide` below brings to its end.
    mainPopupViewManager->ShowMainPopup({}).Detach();
    view->Hide();
  });
}

Task<> PuzzlePromoPopupViewManager::ShowPromoPopup(CancellationToken token) {
  const PopupShowing showing = BeginShowing(token, loader);
  const auto view = co_await LoadAndOpen<PuzzlePromoPopupView, OpenPopupForceRequest, PuzzlePromoPopupEntity>(
      &showing, loader->LoadPromoPopupAsset(showing.Token()), GetPromoPopupData(),
      [this](CancellationToken loading) { return loader->LoadPromoPopupSprites(loading); });
  // Without a view there is no button to connect and no closing to wait for.
  if (!view) co_return;
  LeadToBoard(view->OnToThePuzzleButtonClick, view);
  // `showing` is a local of this coroutine, so waiting here also keeps it alive while the popup is
  // open.
  co_await showing.Closed();
}

Task<> PuzzleWelcomePopupViewManager::ShowWelcomePopup(CancellationToken token) {
  const PopupShowing showing = BeginShowing(token, loader);
  // This one opens by a queue request, while the promo and the new-pieces popups use a force
  // request.
  const auto view = co_await LoadAndOpen<PuzzleWelcomePopupView, OpenPopupQueueRequest, PiecesPopupEntity>(
      &showing, loader->LoadWelcomePopupAsset(showing.Token()), manager->GetWelcomePopupData(),
      [this](CancellationToken loading) { return loader->LoadWelcomePopupSprites(loading); });
  if (!view) co_return;
  LeadToBoard(view->OnPuzzleMainPageButtonClick, view);
  co_await showing.Closed();
}

Task<> PuzzleNewPiecesPopupViewManager::ShowNewPiecesPopup(CancellationToken token) {
  const PopupShowing showing = BeginShowing(token, loader);
  const auto view = co_await LoadAndOpen<PuzzleNewPiecesPopupView, OpenPopupForceRequest, PiecesPopupEntity>(
      &showing, loader->LoadNewPiecesPopupAsset(showing.Token()), manager->GetNewPuzzlePiecesPopupData(),
      [this](CancellationToken loading) { return loader->LoadNewPiecesPopupSprites(loading); });
  if (!view) co_return;
  LeadToBoard(view->OnPuzzleMainPageButtonClick, view);
  co_await showing.Closed();
}

}  // namespace puzzle
