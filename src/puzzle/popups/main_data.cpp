/*
 * Builds the state, texts and sprites of the puzzle's main popup. The service merges the stored
 * event, the feature config and the special offers into one board, and the manager adds the texts
 * to it. Without a feature config there is no board, and the manager returns nothing either.
 * Opening the board also confirms newly received pieces with the backend.
 */
#include "puzzle/popups/main_data.h"

#include <charconv>

#include "platform/text/format.h"

namespace puzzle {
namespace {

// Accepts a key only if the whole of it is a number: "7" gives 7, while "7a", an empty key or one
// too large for int throws. "-1" parses, and the caller's range check rejects it.
int ParsePieceKey(const std::string& key) {
  int index = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
  if (error != std::errc() || end != key.data() + key.size()) throw std::runtime_error("\"" + key + "\" is no piece");
  return index;
}

}  // namespace

std::optional<PuzzleMainPopupDto> PuzzleMainPopupService::GetMainPopupDto() {
  const PuzzleGameEventDto event = RequireUserState();
  // Not awaited, so the board doesn't wait for the reply. The event above is a copy, so its new
  // pieces are still marked as new below. This is sent even if the config turns out to be missing.
  if (event.unconfirmedPuzzles != 0) actions->Fetch(CONFIRM_PUZZLES_ENDPOINT).Detach();
  const auto config = stored->GetFeatureConfig();
  if (!config) return std::nullopt;

  const auto appInfo = appInfoStorage->DataOrEmpty();
  const auto& [puzzleOffer, defaultOffer] = appInfo->specialOfferConfigDto;
  // Any status but active counts as claimed, and either of the two offers is enough for the offer
  // flag.
  PuzzleMainPopupDto board{.winAmount = event.eventBonusAmount,
                           .availableTo = config->availableToTs,
                           .eventCompleted = event.eventCompleted,
                           .eventClaimed = event.status != kActive,
                           .hasSpecialOffer = puzzleOffer || defaultOffer};
  for (const auto& [key, piece] : event.puzzleCollection) {
    const int index = ParsePieceKey(key);
    // Both checks are needed: cmp_less compares by true value, so -1 would pass as less than the
    // count. Valid places run from 0 to kPieceCount - 1.
    if (index >= 0 && std::cmp_less(index, kPieceCount)) {
      board.puzzlesStatuses.push_back({index, piece.isNew});
    } else {
      // A piece out of range is skipped with a warning, and the rest of the board is still built.
      debug->LogWarning("The puzzle's board has no place " + key);
    }
  }
  return board;
}

// True only while the event is completed and its status still active. Without a stored state it is
// false.
bool PuzzleMainPopupService::IsEventClaimable() {
  const auto event = stored->GetUserState();
  return event && event->eventCompleted && event->status == kActive;
}

Task<std::optional<PuzzleMainPopupData>> PuzzleMainPopupManager::GetMainPopupData() {
  const auto board = popupService->GetMainPopupDto();
  if (!board) co_return std::nullopt;
  // Copies the board into the base part, and the texts are then filled in beside it.
  PuzzleMainPopupData data{*board};
  data.winAmountText = CoinsText(TextKeys::MainPopupWinAmountFormat, board->winAmount);
  data.claimButtonText = Text(TextKeys::MainPopupClaimButton);
  data.buyButtonText = Text(TextKeys::MainPopupBuyButton);
  data.toThePuzzleButtonText = Text(TextKeys::MainPopupToThePuzzleButton);
  data.timerFormat = Text(TextKeys::MainPopupTimerFormat);
  co_return data;
}

Task<Ref<Template>> PuzzleMainPopupLoader::LoadMainPopupAsset(CancellationToken token) {
  return LoadAsset<Template>("PuzzleModule/PuzzleMainPopup", token);
}

Task<PuzzleMainPopupEntity::PopupSprites> PuzzleMainPopupLoader::LoadMainPopupSprites(CancellationToken token) {
  PuzzleMainPopupEntity::PopupSprites sprites;
  SpriteSlots slots{{AssetKeys::MainPopupBackground, &sprites.BackgroundSprite},
                    {AssetKeys::MainPopupTitle, &sprites.TitleSprite},
                    {AssetKeys::MainPopupBackButton, &sprites.BackButtonSprite},
                    {AssetKeys::MainPopupInfoPanel, &sprites.InfoPanelSprite},
                    {AssetKeys::MainPopupBuyButton, &sprites.BuyCoinsButtonSprite},
                    {AssetKeys::MainPopupClaimButton, &sprites.ClaimButtonSprite},
                    {AssetKeys::MainPopupHowToPlayOpenButton, &sprites.HowToPlayButtonSprite},
                    {AssetKeys::MainPopupHowToPlayPopup, &sprites.HowToPlayPopupSprite},
                    {AssetKeys::MainPopupHowToPlayCloseButton, &sprites.HowToPlayCloseSprite},
                    {AssetKeys::MainPopupLeftPart, &sprites.LeftPopupPartSprite},
                    {AssetKeys::MainPopupRightPart, &sprites.RightPopupPartSprite},
                    {AssetKeys::MainPopupCompletePuzzle, &sprites.CompletePuzzleSprite},
                    {AssetKeys::MainPopupRightCompletePart, &sprites.RightPopupCompletePuzzleSprite},
                    {AssetKeys::MainPopupSpecialOfferButton, &sprites.OpenSpecialOfferButtonSprite}};
  // The asset keys count from 1 and the arrays from 0, so key number 1 fills element 0. Piece and
  // highlight of one number share an index.
  for (size_t i = 0; i < kPieceCount; ++i) {
    slots.push_back({Format(AssetKeys::MainPopupPiece, i + 1), &sprites.PuzzlePiecesSprites[i]});
    slots.push_back({Format(AssetKeys::MainPopupPieceHighlight, i + 1), &sprites.PuzzleHighlightsSprites[i]});
  }
  // One load covers the fixed slots and the pieces. The slots point into the local sprites, so it
  // must finish before the return.
  co_await LoadSprites(slots, token);
  co_return sprites;
}

}  // namespace puzzle
