/*
 * Collects the event's prize with one post and turns the paid amount into the popup's texts. A
 * collect that isn't paid leaves the service as an empty optional, which the manager passes on
 * without building texts. The template and sprites load separately and don't depend on the
 * collect.
 */
#include "puzzle/popups/complete_data.h"

namespace puzzle {

Task<std::optional<PuzzleCompletePopupDto>> PuzzleCompletePopupService::GetCompletePopupDto() {
  // Copied before the post, so the amount is still at hand if a paid reply carries no puzzle
  // event.
  const PuzzleGameEventDto before = stored->GetUserState().value_or(PuzzleGameEventDto{});
  const auto result = co_await actions->Post(COLLECT_EVENT_ENDPOINT);
  if (!IsPaid(result, COLLECT_EVENT_ENDPOINT)) co_return std::nullopt;
  co_return PuzzleCompletePopupDto{result.userData->gameEvents.Puzzle.value_or(before).eventBonusAmount};
}

Task<std::optional<PuzzleCompletePopupData>> PuzzleCompletePopupManager::GetCompletePopupData() {
  const auto prize = co_await popupService->GetCompletePopupDto();
  if (!prize) co_return std::nullopt;
  co_return PuzzleCompletePopupData{.winAmount = prize->winAmount,
                                    .winAmountText = CoinsText(prize->winAmount),
                                    .buttonText = Text(TextKeys::CompletePopupButtonTextKey)};
}

Task<Ref<Template>> PuzzleCompletePopupLoader::LoadCompletePopupAsset(CancellationToken token) {
  return LoadAsset<Template>("PuzzleModule/PuzzleCompletePopup", token);
}

Task<PuzzleCompletePopupEntity::PopupSprites> PuzzleCompletePopupLoader::LoadCompletePopupSprites(
    CancellationToken token) {
  PuzzleCompletePopupEntity::PopupSprites sprites;
  // The slots point into the local sprites, so the load must be awaited before they are returned.
  const SpriteSlots slots{{AssetKeys::CompletePopupBackground, &sprites.PopupBackgroundSprite},
                          {AssetKeys::CompletePopupCollectButton, &sprites.CollectButtonSprite}};
  co_await LoadSprites(slots, token);
  co_return sprites;
}

}  // namespace puzzle
