#pragma once

#include "core/triggers/triggers.h"
#include "platform/async/semaphore.h"
#include "puzzle/popups/announcements.h"
#include "puzzle/popups/dice_popups.h"

namespace puzzle {

class IMinigameViewManager : public virtual Object {
 public:
  virtual Task<> HandleTrigger(Ref<const TriggerBase> trigger, CancellationToken token) = 0;
  virtual Task<> UpdateData(CancellationToken token) = 0;
  virtual Task<> OpenMainPopup(CancellationToken token) = 0;
};

/// Shared by all sequences, which take turns: a purchase and a spin would otherwise both roll the same dice.
struct SequenceTurns {
  Semaphore semaphore;
};

/// Decides which popups open, one after another. A sequence goes by the record that it read at its start, whatever its
/// popups store meanwhile.
class PuzzleViewManager final : public IMinigameViewManager {
 public:
  PuzzleViewManager(Ref<IMinigamesService> service, Ref<IPuzzleWelcomePopupViewManager> welcomePopupViewManager,
                    Ref<IPuzzleNewPiecesPopupViewManager> newPuzzlePiecesPopupViewManager,
                    Ref<IPuzzleDicePopupViewManager> dicePopupViewManager,
                    Ref<IPuzzlePromoPopupViewManager> promoPopupViewManager,
                    Ref<IPuzzleMainPopupViewManager> mainPopupViewManager, Ref<SequenceTurns> turns);

  Task<> HandleTrigger(Ref<const TriggerBase> trigger, CancellationToken token) override;
  Task<> UpdateData(CancellationToken token) override;
  Task<> OpenMainPopup(CancellationToken token) override { return mainPopupViewManager->ShowMainPopup(token); }

 private:
  Task<> LoginHandler(CancellationToken token);

  Ref<IMinigamesService> service;
  Ref<IPuzzleWelcomePopupViewManager> welcomePopupViewManager;
  Ref<IPuzzleNewPiecesPopupViewManager> newPuzzlePiecesPopupViewManager;
  Ref<IPuzzleDicePopupViewManager> dicePopupViewManager;
  Ref<IPuzzlePromoPopupViewManager> promoPopupViewManager;
  Ref<IPuzzleMainPopupViewManager> mainPopupViewManager;
  Ref<SequenceTurns> turns;
};

}  // namespace puzzle
