/*
 * Gathers what the promo, welcome and new-pieces popups show. The loaders fetch templates by path
 * and pictures by key, while the two managers await their services for numbers and set them into
 * the backend's texts. Getting the data is not a plain read: on the way the services try to
 * confirm the player's new pieces.
 */
#include "puzzle/popups/announcement_data.h"

#include "platform/text/format.h"

namespace puzzle {

Task<Ref<Template>> PuzzlePromoPopupLoader::LoadPromoPopupAsset(CancellationToken token) {
  return LoadAsset<Template>("PuzzleModule/PuzzlePromoPopup", token);
}

Task<PuzzlePromoPopupEntity::PopupSprites> PuzzlePromoPopupLoader::LoadPromoPopupSprites(CancellationToken token) {
  PuzzlePromoPopupEntity::PopupSprites sprites;
  // The slots point into `sprites`, which lives in this coroutine's frame and so outlasts the
  // awaited load.
  const SpriteSlots slots{{AssetKeys::PromoPopupBackground, &sprites.PopupBackgroundSprite},
                          {AssetKeys::PromoPopupCloseButton, &sprites.CloseButtonSprite},
                          {AssetKeys::PromoPopupToThePuzzleButton, &sprites.ToThePuzzleButtonSprite}};
  co_await LoadSprites(slots, token);
  co_return sprites;
}

Task<PuzzleWelcomePopupDto> PuzzleWelcomePopupService::GetWelcomePopupDto() {
  // Held by value, so the bonus returned below is the one from before any confirming.
  const PuzzleGameEventDto event = RequireUserState();
  if (event.unconfirmedPuzzles != 0) co_await TryToConfirm();
  co_return {.winAmount = event.eventBonusAmount};
}

Task<PiecesPopupData> PuzzleWelcomePopupManager::GetWelcomePopupData() {
  const PuzzleWelcomePopupDto welcome = co_await popupService->GetWelcomePopupDto();
  co_return {.winAmountText = CoinsText(TextKeys::WelcomePopupWinAmount, welcome.winAmount),
             .puzzleInfoText = Text(TextKeys::WelcomePopupInfo),
             .messageText = Text(TextKeys::WelcomePopupMessage),
             .backToGameButtonText = Text(TextKeys::WelcomePopupBackToGameButton),
             .toThePuzzleButtonText = Text(TextKeys::WelcomePopupToThePuzzleButton)};
}

Task<Ref<Template>> PuzzleWelcomePopupLoader::LoadWelcomePopupAsset(CancellationToken token) {
  return LoadAsset<Template>("PuzzleModule/PuzzleWelcomePopup", token);
}

Task<PiecesPopupEntity::PopupSprites> PuzzleWelcomePopupLoader::LoadWelcomePopupSprites(CancellationToken token) {
  PiecesPopupEntity::PopupSprites sprites;
  const SpriteSlots slots{{AssetKeys::WelcomePopupBackground, &sprites.PopupBackgroundSprite},
                          {AssetKeys::WelcomePopupBackButton, &sprites.BackToGameButtonSprite},
                          {AssetKeys::WelcomePopupToThePuzzleButton, &sprites.ToThePuzzleButtonSprite},
                          {AssetKeys::WelcomePopupTitle, &sprites.TitleSprite},
                          {AssetKeys::WelcomePopupPuzzlePiece, &sprites.PuzzlePieceSprite}};
  co_await LoadSprites(slots, token);
  co_return sprites;
}

Task<PuzzleNewPiecesPopupDto> PuzzleNewPiecesPopupService::GetNewPiecesPopupDto() {
  const PuzzleGameEventDto before = RequireUserState();
  // `before` has to be taken ahead of this call, because the popup announces the pieces that were
  // still unconfirmed. With 3 of them, `piecesCount` is 3 whatever the state holds afterwards.
  co_await TryToConfirm();
  // A complete picture changes what the backend sells.
  const auto after = stored->GetUserState();
  // Awaited, so the popup's data is not ready until the app info has been refreshed.
  if (after && after->eventCompleted) co_await appInfoManager->RefreshAppInfo();
  co_return {.winAmount = before.eventBonusAmount, .piecesCount = before.unconfirmedPuzzles};
}

Task<PiecesPopupData> PuzzleNewPiecesPopupManager::GetNewPuzzlePiecesPopupData() {
  const auto [winAmount, piecesCount] = co_await popupService->GetNewPiecesPopupDto();
  // A count of 1 takes the single text and 3 takes the multiple one, with the 3 put into it. Zero
  // also selects the multiple text here, but the info line below is then left empty.
  const char* info = piecesCount == 1 ? TextKeys::NewPiecesPopupInfoSingle : TextKeys::NewPiecesPopupInfoMultiple;
  co_return {.winAmountText = CoinsText(TextKeys::NewPiecesPopupWinAmount, winAmount),
             .puzzleInfoText = piecesCount == 0 ? "" : Format(Text(info), piecesCount),
             .messageText = Text(TextKeys::NewPiecesPopupMessage),
             .backToGameButtonText = Text(TextKeys::NewPiecesPopupBackToGameButton),
             .toThePuzzleButtonText = Text(TextKeys::NewPiecesPopupToThePuzzleButton)};
}

Task<Ref<Template>> PuzzleNewPiecesPopupLoader::LoadNewPiecesPopupAsset(CancellationToken token) {
  return LoadAsset<Template>("PuzzleModule/PuzzleNewPiecesPopup", token);
}

Task<PiecesPopupEntity::PopupSprites> PuzzleNewPiecesPopupLoader::LoadNewPiecesPopupSprites(CancellationToken token) {
  PiecesPopupEntity::PopupSprites sprites;
  // These go into the same record as the welcome popup's pictures, but under keys of their own.
  const SpriteSlots slots{{AssetKeys::NewPiecePopupBackground, &sprites.PopupBackgroundSprite},
                          {AssetKeys::NewPiecePopupBackButton, &sprites.BackToGameButtonSprite},
                          {AssetKeys::NewPiecePopupToThePuzzleButton, &sprites.ToThePuzzleButtonSprite},
                          {AssetKeys::NewPiecePopupTitle, &sprites.TitleSprite},
                          {AssetKeys::NewPiecePopupPuzzlePiece, &sprites.PuzzlePieceSprite}};
  co_await LoadSprites(slots, token);
  co_return sprites;
}

}  // namespace puzzle
