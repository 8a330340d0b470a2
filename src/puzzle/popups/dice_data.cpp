/*
 * Turns the stored dice state and each spin's reply into what the two dice popups show. Reading
 * the popup's data also fixes the starting dice count, against which later spins measure their
 * progress, so it must come before the first roll. The win popup's texts need no backend call, as
 * the caller passes in the sum.
 */
#include "puzzle/popups/dice_data.h"

#include "platform/text/format.h"

namespace puzzle {

PuzzleDicePopupDto PuzzleDicePopupService::GetDicePopupDto() {
  const PuzzleGameEventDto event = RequireUserState();
  // Remembered for the whole series, since the count of available dice changes as they are rolled.
  startDiceCount = event.diceAvailable;
  return {.maxWinAmount = event.diceMaxAmount, .rollsCount = startDiceCount};
}

// Posts one spin and derives the progress from the dice left. With 3 dice at the start and 2 left,
// currentRoll is 1 of 3; with none left it is 3 and isFinish is set.
Task<PuzzleRollDicePopupDto> PuzzleDicePopupService::TryToSpin() {
  const auto result = co_await actions->Post<PuzzleDiceActionData>(SPIN_ENDPOINT);
  // The default result has isSuccess false, which the callers test before they use the other
  // values.
  if (!IsPaid(result, SPIN_ENDPOINT)) co_return {};
  const auto& event = result.userData->gameEvents.Puzzle;
  // A paid reply without a puzzle event counts as no dice left, so the series ends.
  const uint64_t diceLeft = event ? event->diceAvailable : 0;
  co_return {.isSuccess = true,
             .winElement = result->multiplier,
             .rollsCount = startDiceCount,
             .currentRoll = startDiceCount - std::min(diceLeft, startDiceCount),
             .isFinish = diceLeft == 0,
             .winAmount = result->bonusAmount};
}

Task<PuzzleDicePopupData> PuzzleDicePopupManager::GetDicePopupData() {
  const PuzzleDicePopupDto dice = popupService->GetDicePopupDto();
  co_return {.maxWinAmountText = CoinsText(TextKeys::DicePopupWinAmount, dice.maxWinAmount),
             .messageText = Text(TextKeys::DicePopupMessage),
             .rollProgressText = Format(Text(TextKeys::DicePopupRolls), 0, dice.rollsCount),
             .buttonText = Text(TextKeys::DicePopupButton)};
}

Task<PuzzleRollDicePopupData> PuzzleDicePopupManager::TryToRoll() {
  const PuzzleRollDicePopupDto roll = co_await popupService->TryToSpin();
  if (!roll.isSuccess) co_return {};
  // The roll fills the base part of the data, and the formatted text the one field added to it.
  co_return {roll, Format(Text(TextKeys::DicePopupRolls), roll.currentRoll, roll.rollsCount)};
}

Task<Ref<Template>> PuzzleDicePopupLoader::LoadDicePopupAsset(CancellationToken token) {
  return LoadAsset<Template>("PuzzleModule/PuzzleDicePopup", token);
}

Task<PuzzleDicePopupEntity::PopupSprites> PuzzleDicePopupLoader::LoadDicePopupSprites(CancellationToken token) {
  PuzzleDicePopupEntity::PopupSprites sprites;
  const SpriteSlots slots{{AssetKeys::DicePopupBackground, &sprites.PopupBackgroundSprite},
                          {AssetKeys::DicePopupLabel, &sprites.LabelSprite},
                          {AssetKeys::DicePopupRollButton, &sprites.RollButtonSprite},
                          {AssetKeys::DicePopupTitle, &sprites.TitleSprite}};
  co_await LoadSprites(slots, token);
  co_return sprites;
}

Task<Ref<Sprite>> PuzzleDicePopupLoader::LoadWinElement(uint64_t face, CancellationToken token) {
  // The face is formatted into the asset key, so only the sprite of the face rolled is loaded.
  return LoadListedSprite(Format(AssetKeys::DicePopupDiceImage, face), token);
}

Task<PuzzleDiceWinPopupData> PuzzleDiceWinPopupManager::GetDiceWinPopupData(uint64_t winAmount) {
  co_return {.winAmountText = CoinsText(winAmount),
             .wonLabelText = Text(TextKeys::DiceWinPopupYouWonCoinsLabel),
             .buttonText = Text(TextKeys::DiceWinPopupButton)};
}

Task<Ref<Template>> PuzzleDiceWinPopupLoader::LoadDiceWinPopupAsset(CancellationToken token) {
  return LoadAsset<Template>("PuzzleModule/PuzzleDiceWinPopup", token);
}

Task<PuzzleDiceWinPopupEntity::PopupSprites> PuzzleDiceWinPopupLoader::LoadDiceWinPopupSprites(
    CancellationToken token) {
  PuzzleDiceWinPopupEntity::PopupSprites sprites;
  // Each slot writes through a pointer into the local sprites, which must live until the load is
  // done.
  const SpriteSlots slots{{AssetKeys::DiceWinPopupBackground, &sprites.PopupBackgroundSprite},
                          {AssetKeys::DiceWinPopupAmountPanel, &sprites.AmountPanelSprite},
                          {AssetKeys::DiceWinPopupBackButton, &sprites.BackToGameButtonSprite},
                          {AssetKeys::DiceWinPopupTitle, &sprites.TitleSprite}};
  co_await LoadSprites(slots, token);
  co_return sprites;
}

}  // namespace puzzle
