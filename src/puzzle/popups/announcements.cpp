#include "puzzle/popups/announcements.h"

#include "platform/text/format.h"

namespace puzzle {
namespace {

SpriteSlots PromoPopupSprites(PuzzlePromoPopupEntity::PopupSprites& sprites) {
  return {{AssetKeys::PromoPopupBackground, &sprites.PopupBackgroundSprite},
          {AssetKeys::PromoPopupCloseButton, &sprites.CloseButtonSprite},
          {AssetKeys::PromoPopupToThePuzzleButton, &sprites.ToThePuzzleButtonSprite}};
}

SpriteSlots WelcomePopupSprites(PiecesPopupEntity::PopupSprites& sprites) {
  return {{AssetKeys::WelcomePopupBackground, &sprites.PopupBackgroundSprite},
          {AssetKeys::WelcomePopupBackButton, &sprites.BackToGameButtonSprite},
          {AssetKeys::WelcomePopupToThePuzzleButton, &sprites.ToThePuzzleButtonSprite},
          {AssetKeys::WelcomePopupTitle, &sprites.TitleSprite},
          {AssetKeys::WelcomePopupPuzzlePiece, &sprites.PuzzlePieceSprite}};
}

SpriteSlots NewPiecesPopupSprites(PiecesPopupEntity::PopupSprites& sprites) {
  return {{AssetKeys::NewPiecePopupBackground, &sprites.PopupBackgroundSprite},
          {AssetKeys::NewPiecePopupBackButton, &sprites.BackToGameButtonSprite},
          {AssetKeys::NewPiecePopupToThePuzzleButton, &sprites.ToThePuzzleButtonSprite},
          {AssetKeys::NewPiecePopupTitle, &sprites.TitleSprite},
          {AssetKeys::NewPiecePopupPuzzlePiece, &sprites.PuzzlePieceSprite}};
}

Task<std::optional<PuzzlePromoPopupEntity>> GetPromoPopupData() {
  co_return PuzzlePromoPopupEntity{};
}

}  // namespace

void PuzzlePromoPopupView::OnCreated() {
  toThePuzzleButton->onClick.Subscribe(this, [this] { OnToThePuzzleButtonClick(); });
}

void PuzzlePromoPopupView::SetData(const PopupEntityBase& entity) {
  const auto& sprites = entity.DataAs<PuzzlePromoPopupEntity>().sprites;
  backgroundImage->SetSprite(sprites.PopupBackgroundSprite);
  backgroundImage->SetNativeSize();
  closeButtonImage->SetSprite(sprites.CloseButtonSprite);
  toThePuzzleButtonImage->SetSprite(sprites.ToThePuzzleButtonSprite);
}

void PiecesPopupView::OnCreated() {
  puzzleMainPageButton->onClick.Subscribe(this, [this] {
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
    mainPopupViewManager->ShowMainPopup({}).Detach();
    view->Hide();
  });
}

Task<> PuzzlePromoPopupViewManager::ShowPromoPopup(CancellationToken token) {
  const PopupShowing showing = BeginShowing(token, loader);
  const auto view = co_await LoadAndOpen<PuzzlePromoPopupView, OpenPopupForceRequest>(
      &showing, "PuzzleModule/PuzzlePromoPopup", GetPromoPopupData(), PromoPopupSprites);
  if (!view) co_return;
  LeadToBoard(view->OnToThePuzzleButtonClick, view);
  co_await showing.Closed();
}

Task<> PuzzleWelcomePopupViewManager::ShowWelcomePopup(CancellationToken token) {
  const PopupShowing showing = BeginShowing(token, loader);
  const auto view = co_await LoadAndOpen<PuzzleWelcomePopupView, OpenPopupQueueRequest>(
      &showing, "PuzzleModule/PuzzleWelcomePopup", GetWelcomePopupData(), WelcomePopupSprites);
  if (!view) co_return;
  LeadToBoard(view->OnPuzzleMainPageButtonClick, view);
  co_await showing.Closed();
}

Task<std::optional<PiecesPopupEntity>> PuzzleWelcomePopupViewManager::GetWelcomePopupData() {
  const PuzzleGameEventDto event = service->RequireUserState();
  if (event.unconfirmedPuzzles != 0) co_await service->TryToConfirm();
  co_return PiecesPopupEntity{
      .winAmountText = loader->CoinsText(TextKeys::WelcomePopupWinAmount, event.eventBonusAmount),
      .puzzleInfoText = loader->Text(TextKeys::WelcomePopupInfo),
      .messageText = loader->Text(TextKeys::WelcomePopupMessage),
      .backToGameButtonText = loader->Text(TextKeys::WelcomePopupBackToGameButton),
      .toThePuzzleButtonText = loader->Text(TextKeys::WelcomePopupToThePuzzleButton)};
}

Task<> PuzzleNewPiecesPopupViewManager::ShowNewPiecesPopup(CancellationToken token) {
  const PopupShowing showing = BeginShowing(token, loader);
  const auto view = co_await LoadAndOpen<PuzzleNewPiecesPopupView, OpenPopupForceRequest>(
      &showing, "PuzzleModule/PuzzleNewPiecesPopup", GetNewPuzzlePiecesPopupData(), NewPiecesPopupSprites);
  if (!view) co_return;
  LeadToBoard(view->OnPuzzleMainPageButtonClick, view);
  co_await showing.Closed();
}

Task<std::optional<PiecesPopupEntity>> PuzzleNewPiecesPopupViewManager::GetNewPuzzlePiecesPopupData() {
  const PuzzleGameEventDto before = service->RequireUserState();
  co_await service->TryToConfirm();
  // A complete picture changes what the backend sells.
  const auto after = service->GetUserState();
  if (after && after->eventCompleted) co_await appInfoManager->RefreshAppInfo();

  const uint64_t piecesCount = before.unconfirmedPuzzles;
  const char* info = piecesCount == 1 ? TextKeys::NewPiecesPopupInfoSingle : TextKeys::NewPiecesPopupInfoMultiple;
  co_return PiecesPopupEntity{
      .winAmountText = loader->CoinsText(TextKeys::NewPiecesPopupWinAmount, before.eventBonusAmount),
      .puzzleInfoText = piecesCount == 0 ? "" : Format(loader->Text(info), piecesCount),
      .messageText = loader->Text(TextKeys::NewPiecesPopupMessage),
      .backToGameButtonText = loader->Text(TextKeys::NewPiecesPopupBackToGameButton),
      .toThePuzzleButtonText = loader->Text(TextKeys::NewPiecesPopupToThePuzzleButton)};
}

}  // namespace puzzle
