#include "puzzle/popups/dice_popups.h"

#include "platform/async/waits.h"
#include "platform/text/format.h"

namespace puzzle {
namespace {

SpriteSlots DiceWinPopupSprites(PuzzleDiceWinPopupEntity::PopupSprites& sprites) {
  return {{AssetKeys::DiceWinPopupBackground, &sprites.PopupBackgroundSprite},
          {AssetKeys::DiceWinPopupAmountPanel, &sprites.AmountPanelSprite},
          {AssetKeys::DiceWinPopupBackButton, &sprites.BackToGameButtonSprite},
          {AssetKeys::DiceWinPopupTitle, &sprites.TitleSprite}};
}

SpriteSlots DicePopupSprites(PuzzleDicePopupEntity::PopupSprites& sprites) {
  return {{AssetKeys::DicePopupBackground, &sprites.PopupBackgroundSprite},
          {AssetKeys::DicePopupLabel, &sprites.LabelSprite},
          {AssetKeys::DicePopupRollButton, &sprites.RollButtonSprite},
          {AssetKeys::DicePopupTitle, &sprites.TitleSprite}};
}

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
  const ScopeExit pay = topPanelViewManager->AddCoinsLater(winAmount);
  const PopupShowing showing = BeginShowing(token, loader);
  const auto view = co_await LoadAndOpen<PuzzleDiceWinPopupView, OpenPopupForceRequest>(
      &showing, "PuzzleModule/PuzzleDiceWinPopup", GetDiceWinPopupData(winAmount), DiceWinPopupSprites);
  if (view) co_await showing.Closed();
}

Task<std::optional<PuzzleDiceWinPopupEntity>> PuzzleDiceWinPopupViewManager::GetDiceWinPopupData(uint64_t winAmount) {
  co_return PuzzleDiceWinPopupEntity{.winAmountText = loader->CoinsText(winAmount),
                                     .wonLabelText = loader->Text(TextKeys::DiceWinPopupYouWonCoinsLabel),
                                     .buttonText = loader->Text(TextKeys::DiceWinPopupButton)};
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
  rollsText->SetText(data.rollProgressText);
  buttonText->SetText(data.buttonText);
}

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
  newRollsText = entity.rollProgressText;
}

void PuzzleDicePopupView::RaiseOnAnimationStopped() {
  rollsText->SetText(newRollsText);
  OnStoppedRollAnimation();
}

Task<> PuzzleDicePopupViewManager::ShowDicePopup(CancellationToken token) {
  const PopupShowing showing = BeginShowing(token, loader);
  view = co_await LoadAndOpen<PuzzleDicePopupView, OpenPopupForceRequest>(&showing, "PuzzleModule/PuzzleDicePopup",
                                                                          GetDicePopupData(), DicePopupSprites);
  if (!view) co_return;
  try {
    co_await UnlessCancelled(Play(showing.Token()).Until(showing.Token()));
  } catch (const std::exception& error) {
    appDebugProvider->LogError(error.what());
  }
  // If the scene is going, the popup goes with it: hiding it now would open the next one there.
  if (showing.IsCancelled()) co_await NextFrame();
  if (view) view->Hide();
}

Task<std::optional<PuzzleDicePopupEntity>> PuzzleDicePopupViewManager::GetDicePopupData() {
  const PuzzleGameEventDto event = service->RequireUserState();
  startDiceCount = diceLeft = event.diceAvailable;
  winAmount.reset();
  co_return PuzzleDicePopupEntity{
      .maxWinAmountText = loader->CoinsText(TextKeys::DicePopupWinAmount, event.diceMaxAmount),
      .messageText = loader->Text(TextKeys::DicePopupMessage),
      .rollProgressText = RollProgressText(),
      .buttonText = loader->Text(TextKeys::DicePopupButton)};
}

Task<> PuzzleDicePopupViewManager::Play(CancellationToken token) {
  co_await WaitForFirstRoll(token);
  for (bool rollsAgain = true; rollsAgain;) {
    rollsAgain = co_await Roll(token);
    co_await Delay(DELAY_BEFORE_NEXT_ROLL, token);
  }
  if (winAmount) co_await winPopupViewManager->ShowDiceWinPopup(*winAmount, token);
}

Task<> PuzzleDicePopupViewManager::WaitForFirstRoll(CancellationToken token) {
  CompletionSource<> start;
  view->OnRollButtonClick.Subscribe(this, [start] { start.TryComplete(); });
  CompleteAfter(start, DELAY_BEFORE_AUTO_ROLL, token).Detach();
  co_await start.GetTask().Until(token);
}

Task<bool> PuzzleDicePopupViewManager::Roll(CancellationToken token) {
  view->StartRollAnimation();
  const auto roll = co_await service->TryToSpin();
  if (token.IsCancelled()) {
    // The next scene's panel starts with the earlier rolls' coins, but may be older than this reply.
    if (roll) topPanelViewManager->AddCoinsAmount(roll->winAmount).Detach();
    co_return false;
  }

  Ref<Sprite> face;
  if (roll) {
    winAmount = winAmount.value_or(0) + roll->winAmount;
    diceLeft = roll->diceAvailable;
    face = co_await LoadWinElement(roll->winElement, token);
    if (token.IsCancelled()) co_return false;
  }

  CompletionSource<> stopped;
  const SubscriptionId listening = view->OnStoppedRollAnimation.Subscribe(this, [stopped] { stopped.TryComplete(); });
  view->StopRollAnimation({face, RollProgressText()});
  co_await stopped.GetTask().Until(token);
  view->OnStoppedRollAnimation.Unsubscribe(listening);
  co_return roll.has_value() && diceLeft != 0;
}

Task<Ref<Sprite>> PuzzleDicePopupViewManager::LoadWinElement(uint64_t face, CancellationToken token) {
  Ref<Sprite> sprite;
  try {
    const SpriteSlots slots{{Format(AssetKeys::DicePopupDiceImage, face), &sprite}};
    co_await loader->LoadSprites(slots, token);
  } catch (const std::exception& error) {
    appDebugProvider->LogError(error.what());
  }
  co_return sprite;
}

std::string PuzzleDicePopupViewManager::RollProgressText() const {
  const uint64_t currentRoll = startDiceCount - std::min(diceLeft, startDiceCount);
  return Format(loader->Text(TextKeys::DicePopupRolls), currentRoll, startDiceCount);
}

}  // namespace puzzle
