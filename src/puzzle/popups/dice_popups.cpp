/*
 * Runs the dice popup from its opening to the win popup that shows the sum. The first roll waits
 * for a click or a timer, and later ones follow by themselves until a roll fails or the dice run
 * out. Each roll starts the animation, asks the manager for the result, and waits for the view to
 * report that the die has stopped. The view manager keeps the running sum and the current view as
 * members, so its steps share them.
 */
#include "puzzle/popups/dice_popups.h"

#include "platform/async/waits.h"

namespace puzzle {
namespace {

// Holds its own copy of the source, as it runs detached and may outlast the wait it was started
// for.
Task<> CompleteAfter(CompletionSource<> source, Seconds delay, CancellationToken token) {
  co_await Delay(delay, token);
  source.TryComplete();
}

}  // namespace

void PuzzleDiceWinPopupView::SetData(const PopupEntityBase& entity) {
  const auto& data = entity.DataAs<PuzzleDiceWinPopupEntity>();
  backgroundImage->SetSprite(data.sprites.PopupBackgroundSprite);
  backToMainMenuButtonImage->SetSprite(data.sprites.BackToGameButtonSprite);
  amountPanelImage->SetSprite(data.sprites.AmountPanelSprite);
  titleImage->SetSprite(data.sprites.TitleSprite);
  winCoinsAmount->SetText(data.winAmountText);
  wonText->SetText(data.wonLabelText);
  buttonText->SetText(data.buttonText);
}

Task<> PuzzleDiceWinPopupViewManager::ShowDiceWinPopup(uint64_t winAmount, CancellationToken token) {
  // Created first, so it is destroyed last and the coins are added on each way out, after the
  // showing has ended.
  const ScopeExit pay = topPanelViewManager->AddCoinsLater(winAmount);
  const PopupShowing showing = BeginShowing(token, loader);
  const auto view = co_await LoadAndOpen<PuzzleDiceWinPopupView, OpenPopupForceRequest, PuzzleDiceWinPopupEntity>(
      &showing, loader->LoadDiceWinPopupAsset(showing.Token()), manager->GetDiceWinPopupData(winAmount),
      [this](CancellationToken loading) { return loader->LoadDiceWinPopupSprites(loading); });
  if (view) co_await showing.Closed();
}

void PuzzleDicePopupView::OnCreated() {
  puzzleRollButton->onClick.Subscribe(this, [this] { OnRollButtonClick(); });
}

void PuzzleDicePopupView::SetData(const PopupEntityBase& entity) {
  const auto& data = entity.DataAs<PuzzleDicePopupEntity>();
  backgroundImage->SetSprite(data.sprites.PopupBackgroundSprite);
  titleImage->SetSprite(data.sprites.TitleSprite);
  labelImage->SetSprite(data.sprites.LabelSprite);
  rollButtonImage->SetSprite(data.sprites.RollButtonSprite);
  winCoinsAmountText->SetText(data.maxWinAmountText);
  messageText->SetText(data.messageText);
  // Kept as well as shown, so a roll that brings no new text puts the same one back.
  newRollsText = data.rollProgressText;
  rollsText->SetText(newRollsText);
  buttonText->SetText(data.buttonText);
}

// Hides the button and the texts about the possible win. Nothing in this view shows them again, so
// they stay hidden for the rest of the series.
void PuzzleDicePopupView::StartRollAnimation() {
  puzzleRollButton->GetNode().SetActive(false);
  winCoinsAmountText->GetNode().SetActive(false);
  messageText->GetNode().SetActive(false);
  labelImage->GetNode().SetActive(false);
  diceAnimator->SetTrigger("Start");
}

void PuzzleDicePopupView::StopRollAnimation(const PuzzleRollDicePopupEntity& entity) {
  diceAnimator->SetTrigger("Finish");
  if (entity.winElementSprite) winImage->SetSprite(entity.winElementSprite);
  // Only stored here. Showing it now would give away the progress while the die still moves.
  if (!entity.rollProgressText.empty()) newRollsText = entity.rollProgressText;
}

void PuzzleDicePopupView::RaiseOnAnimationStopped() {
  // The text changes before the event, since the event lets the controller go on to the next roll.
  rollsText->SetText(newRollsText);
  OnStoppedRollAnimation();
}

Task<> PuzzleDicePopupViewManager::ShowDicePopup(CancellationToken token) {
  const PopupShowing showing = BeginShowing(token, loader);
  view = co_await LoadAndOpen<PuzzleDicePopupView, OpenPopupForceRequest, PuzzleDicePopupEntity>(
      &showing, loader->LoadDicePopupAsset(showing.Token()), manager->GetDicePopupData(),
      [this](CancellationToken loading) { return loader->LoadDicePopupSprites(loading); });
  if (!view) co_return;
  try {
    // Cancellation ends the play quietly. Other errors are logged below, and the popup is still
    // hidden, as it has no way out of its own.
    co_await UnlessCancelled(Play(showing.Token()).Until(showing.Token()));
  } catch (const std::exception& error) {
    appDebugProvider->LogError(error.what());
  }
  // If the scene is going, the popup goes with it: hiding it now would open the next one there.
  if (showing.IsCancelled()) co_await NextFrame();
  // Checked again, because the popup may have gone during the play or the extra frame.
  if (view) view->Hide();
}

Task<> PuzzleDicePopupViewManager::Play(CancellationToken token) {
  const ScopeExit holdBalance = topPanelViewManager->HoldBalance();  // each roll's reply is stored before its win shows
  // This manager can show the popup more than once, and an old sum must not carry over.
  winAmount.reset();
  co_await WaitForFirstRoll(token);
  for (bool rollsAgain = true; rollsAgain;) {
    rollsAgain = co_await StartRoll(token);
    co_await Delay(DELAY_BEFORE_NEXT_ROLL, token);
  }
  // Rolls of 100 and 250 show 350. If the second fails, 100 is still shown; if the first fails,
  // there is no sum and no win popup.
  if (winAmount) co_await winPopupViewManager->ShowDiceWinPopup(*winAmount, token);
}

Task<> PuzzleDicePopupViewManager::WaitForFirstRoll(CancellationToken token) {
  CompletionSource<> start;
  // Click and timer both try to complete the same source. The first one starts the roll and the
  // later one has no effect.
  view->OnRollButtonClick.Subscribe(this, [start] { start.TryComplete(); });
  CompleteAfter(start, DELAY_BEFORE_AUTO_ROLL, token).Detach();
  co_await start.GetTask().Until(token);
}

Task<bool> PuzzleDicePopupViewManager::StartRoll(CancellationToken token) {
  view->StartRollAnimation();
  const PuzzleRollDicePopupData roll = co_await manager->TryToRoll();
  // A roll's coins reach only the panel of its own scene, with the sum. A later scene's panel starts with them.
  if (token.IsCancelled()) co_return false;

  Ref<Sprite> face;
  if (roll.isSuccess) {
    // Added before the face loads, so a missing picture can't lose the coins.
    winAmount = winAmount.value_or(0) + roll.winAmount;
    face = co_await LoadFace(roll.winElement, token);
    if (token.IsCancelled()) co_return false;
  }

  CompletionSource<> stopped;
  // Subscribed before the animation is told to finish, so the stop can't be missed. It is removed
  // afterwards because the same view serves the next roll.
  const SubscriptionId listening = view->OnStoppedRollAnimation.Subscribe(this, [stopped] { stopped.TryComplete(); });
  view->StopRollAnimation({face, roll.rollProgressText});
  co_await stopped.GetTask().Until(token);
  view->OnStoppedRollAnimation.Unsubscribe(listening);
  co_return roll.isSuccess && !roll.isFinish;
}

// A failed picture is logged and becomes null, which leaves the old face in place and lets the
// series continue.
Task<Ref<Sprite>> PuzzleDicePopupViewManager::LoadFace(uint64_t face, CancellationToken token) {
  try {
    co_return co_await loader->LoadWinElement(face, token);
  } catch (const std::exception& error) {
    appDebugProvider->LogError(error.what());
    co_return nullptr;
  }
}

}  // namespace puzzle
