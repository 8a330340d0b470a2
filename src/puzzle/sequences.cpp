/*
 * Runs the puzzle's popups in sequence after a login, a successful payment or a request to update.
 * A sequence first takes its turn on the shared semaphore and then reads the event, so one that
 * had to wait sees what the previous one stored. Each popup is awaited before the next, with the
 * token checked in between. Without a stored event nothing opens.
 */
#include "puzzle/sequences.h"

namespace puzzle {

PuzzleViewManager::PuzzleViewManager(Ref<IMinigamesService> service,
                                     Ref<IPuzzleWelcomePopupViewManager> welcomePopupViewManager,
                                     Ref<IPuzzleNewPiecesPopupViewManager> newPuzzlePiecesPopupViewManager,
                                     Ref<IPuzzleDicePopupViewManager> dicePopupViewManager,
                                     Ref<IPuzzlePromoPopupViewManager> promoPopupViewManager,
                                     Ref<IPuzzleMainPopupViewManager> mainPopupViewManager, Ref<SequenceTurns> turns)
    : service(std::move(service)),
      welcomePopupViewManager(std::move(welcomePopupViewManager)),
      newPuzzlePiecesPopupViewManager(std::move(newPuzzlePiecesPopupViewManager)),
      dicePopupViewManager(std::move(dicePopupViewManager)),
      promoPopupViewManager(std::move(promoPopupViewManager)),
      mainPopupViewManager(std::move(mainPopupViewManager)),
      turns(std::move(turns)) {}

Task<> PuzzleViewManager::HandleTrigger(Ref<const TriggerBase> trigger, CancellationToken token) {
  if (!trigger) co_return;
  if (trigger->GetTriggerType() == TriggerType::OnLogin) co_await LoginHandler(token);
  if (trigger->GetTriggerType() == TriggerType::OnPaymentSuccess) co_await UpdateData(token);
}

Task<> PuzzleViewManager::LoginHandler(CancellationToken token) {
  // Held until the coroutine ends, on an early return or an exception too. Reading the state
  // before this line could offer dice that the previous sequence has already used.
  const ScopeExit turn = co_await turns->semaphore.Acquire();
  const auto event = service->GetUserState();
  if (!event || token.IsCancelled()) co_return;
  co_await promoPopupViewManager->ShowPromoPopup(token);
  if (token.IsCancelled()) co_return;
  // One piece, still unconfirmed, counts as the first. One piece already confirmed, or two new
  // ones at once, do not.
  const bool hasVeryFirstPiece = event->puzzleCollection.size() == 1 && event->unconfirmedPuzzles == 1;
  if (hasVeryFirstPiece) co_await welcomePopupViewManager->ShowWelcomePopup(token);
  if (token.IsCancelled()) co_return;
  if (event->diceAvailable != 0) co_await dicePopupViewManager->ShowDicePopup(token);
}

Task<> PuzzleViewManager::UpdateData(CancellationToken token) {
  const ScopeExit turn = co_await turns->semaphore.Acquire();
  const auto event = service->GetUserState();
  if (!event || token.IsCancelled()) co_return;
  if (event->diceAvailable != 0) co_await dicePopupViewManager->ShowDicePopup(token);
  if (token.IsCancelled()) co_return;
  // Uses the count read at the start: if it was 0, this popup is skipped whatever the dice popup
  // has changed since.
  if (event->unconfirmedPuzzles != 0) co_await newPuzzlePiecesPopupViewManager->ShowNewPiecesPopup(token);
}

}  // namespace puzzle
