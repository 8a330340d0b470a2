/*
 * Runs the event's progress widget: its sliding panel, the flight of a new piece into the bar, and
 * its reactions to clicks and closing popups. GetWidget takes the event's data, loads the template
 * and pictures, fills the view and only then subscribes to events. From there a click opens the
 * board or the complete popup, and a closing popup makes the handler read the data afresh and
 * animate or hide the widget. Two tweens, one for the panel and one for the piece, decide which
 * requests are ignored meanwhile.
 */
#include "puzzle/entries/slot_widget.h"

#include "platform/text/format.h"
#include "puzzle/popups/announcements.h"

namespace puzzle {

void PuzzleWidgetView::SetViewEntity(const PuzzleWidgetViewEntity& entity) {
  timer->StartCounting(entity.ViewDataEntity.AvailableTo);
  SetProgress(entity.ViewDataEntity);
  SetExternalImages(entity);
  // Zero duration puts the panel in its hidden place at once, with the flag and both buttons set
  // to match.
  HideWidget(0s);
}

void PuzzleWidgetView::AnimateNewPiece(const MinigamesWidgetViewDataEntity& data) {
  newPieceAnimation.Complete();  // or this flight would take that one's place for the piece's own
  // The bar must be in view before the piece flies to it, so the panel opens without a slide.
  ShowWidget(0s);
  // The resting place and colour, read after the previous flight has completed and put them back.
  // Read in mid-flight, they would become the piece's new resting state.
  const Vec2 position = puzzleSprite->GetNode().GetPosition();
  const Color color = puzzleSprite->GetColor();
  // With the default durations the piece moves for 1.5 s and fades for 0.2 s, so the progress
  // changes after 1.7 s. The callback copies `data`, since the caller's reference may be gone by
  // then.
  newPieceAnimation =
      anim::Sequence(*this)
          .Append(anim::MoveTo(puzzleSprite->GetNode(), puzzleIconEndPosition, puzzleIconMovementDuration))
          .Append(anim::ColorTo(*puzzleSprite, {color.r, color.g, color.b, 0}, puzzleIconFadeDuration))
          .AppendCallback([this, data, position, color] {
            SetProgress(data);
            puzzleSprite->GetNode().SetPosition(position);
            puzzleSprite->SetColor(color);
          });
}

void PuzzleWidgetView::ChangedState() {
  // Toggles the panel, but ignores a press while it slides, because isHidden changes only when the
  // slide ends and would still name the old state.
  if (!currentTween.IsActive()) Slide(!isHidden, kSlideDuration);
}

void PuzzleWidgetView::Hide() {
  // Ignored while a piece is in flight, so the panel does not leave before the progress has
  // changed. A slide under way does not stop it: Slide replaces that one.
  if (!newPieceAnimation.IsActive()) HideWidget(kSlideDuration);
}

void PuzzleWidgetView::SetProgress(const MinigamesWidgetViewDataEntity& data) {
  isClaimAvailable = data.IsClaimAvailable;
  progressLabel->SetText(Format("{0}/{1}", data.CurrentAmount, data.TotalAmount));
  // 7 of 20 fills 0.35 of the bar. The casts avoid integer division, which would give 0, and the
  // lower limit of 1 turns 0 of 0 into an empty bar instead of a division by zero.
  progressSprite->SetFillAmount(static_cast<float>(data.CurrentAmount) /
                                static_cast<float>(std::max(data.TotalAmount, 1)));
  claimButton->GetNode().SetActive(isClaimAvailable);
}

void PuzzleWidgetView::SetExternalImages(const PuzzleWidgetViewEntity& entity) {
  hideWidgetButton->GetImage()->SetSprite(entity.HiddenSprite);
  showWidgetButton->GetImage()->SetSprite(entity.ShownSprite);
  backgroundSprite->SetSprite(entity.BackgroundSprite);
  progressSprite->SetSprite(entity.ProgressSprite);
  progressSpriteForeground->SetSprite(entity.ProgressSpriteForeground);
  timerBackground->SetSprite(entity.TimerBackground);
  claimSprite->SetSprite(entity.ClaimSprite);
  puzzleSprite->SetSprite(entity.PuzzleSprite);
}

// Ends any earlier slide first, or two tweens would move the container at once. The flag and the
// buttons change on completion, so for the length of a slide they still describe the side it
// started from.
void PuzzleWidgetView::Slide(bool hides, Seconds duration) {
  currentTween.Kill();
  currentTween = anim::MoveTo(*container, hides ? Vec2() : showEndPosition, duration).OnComplete(this, [this, hides] {
    isHidden = hides;
    showWidgetButton->GetNode().SetActive(hides);
    hideWidgetButton->GetNode().SetActive(!hides);
  });
  // Finishes here instead of on a later update, so callers that pass zero find the panel and its
  // state settled on return.
  if (duration == 0s) currentTween.Complete();
}

MinigamesWidgetViewDataEntity PuzzleWidgetManager::GetViewDataEntity() const {
  const auto config = service->GetFeatureConfig();
  const auto event = service->GetUserState();
  // Lacking either the config or the event, the default entity reports the widget as unavailable.
  if (!config || !event) return {};
  // A completed event offers the claim only while its status is kActive. Once the status is
  // kFinished the widget is unavailable, whatever the collection holds.
  return {.IsWidgetAvailable = event->status != kFinished,
          .CurrentAmount = static_cast<int>(event->puzzleCollection.size()),
          .TotalAmount = config->puzzlesMaxAmount,
          .AvailableTo = config->availableToTs,
          .IsClaimAvailable = event->eventCompleted && event->status == kActive};
}

Task<Ref<Template>> PuzzleWidgetLoader::LoadWidget(CancellationToken token) {
  return LoadAsset<Template>("PuzzleModule/puzzleWidget", token);
}

Task<PuzzleWidgetViewEntity> PuzzleWidgetLoader::LoadWidgetSprites(CancellationToken token) {
  PuzzleWidgetViewEntity entity;
  // The slots point into `entity`, which lives in this coroutine's frame and so stays put across
  // the wait. It may be returned only after LoadSprites has filled it.
  const SpriteSlots slots{{AssetKeys::PuzzleWidgetBackground, &entity.BackgroundSprite},
                          {AssetKeys::PuzzleWidgetClaimButton, &entity.ClaimSprite},
                          {AssetKeys::PuzzleWidgetHideButton, &entity.HiddenSprite},
                          {AssetKeys::PuzzleWidgetShowButton, &entity.ShownSprite},
                          {AssetKeys::PuzzleWidgetProgress, &entity.ProgressSprite},
                          {AssetKeys::PuzzleWidgetPuzzle, &entity.PuzzleSprite},
                          {AssetKeys::PuzzleWidgetTimerBackground, &entity.TimerBackground},
                          {AssetKeys::PuzzleWidgetProgressForeground, &entity.ProgressSpriteForeground}};
  co_await LoadSprites(slots, token);
  co_return entity;
}

PuzzleWidgetViewManager::PuzzleWidgetViewManager(
    Ref<IMinigamesWidgetLoader> widgetLoader, Ref<IMinigamesWidgetManager> manager,
    Ref<ISceneObjectHelper> sceneObjectHelper, Ref<IPuzzleMainPopupViewManager> mainPopup,
    Ref<IPuzzleCompletePopupViewManager> completePopup, Ref<IOverlayLockUIPopupViewManager> inputLocker,
    Ref<IPopupEventsHelper> popupEventsHelper, Ref<IAppDebugProvider> appDebugProvider)
    : widgetLoader(std::move(widgetLoader)),
      manager(std::move(manager)),
      sceneObjectHelper(std::move(sceneObjectHelper)),
      puzzleMainPopupViewManager(std::move(mainPopup)),
      puzzleCompletePopupViewManager(std::move(completePopup)),
      overlayLockUIPopupViewManager(std::move(inputLocker)),
      popupEventsHelper(std::move(popupEventsHelper)),
      appDebugProvider(std::move(appDebugProvider)) {}

Task<Handle<IWidgetView>> PuzzleWidgetViewManager::GetWidget(CancellationToken requestToken) {
  // Registered before the first return, so the loader is disposed along with the manager's other
  // disposables whichever way this method ends.
  AddToDisposables([this] { widgetLoader->Dispose(); });
  const CancellationToken token = RegisterToken({requestToken});
  // Read once before loading and shown afterwards, so a change made during the load is not in the
  // first display.
  const MinigamesWidgetViewDataEntity data = manager->GetViewDataEntity();
  if (token.IsCancelled() || !data.IsWidgetAvailable) co_return nullptr;
  try {
    auto [source, entity] = co_await WhenAll(widgetLoader->LoadWidget(token), widgetLoader->LoadWidgetSprites(token));
    if (token.IsCancelled()) co_return nullptr;
    view = sceneObjectHelper->InstantiateObjectWithComponentInScene<PuzzleWidgetView>(source);
    // The loader fills in only the pictures. The data must be added before SetViewEntity, which
    // starts the timer and the bar from it.
    entity.ViewDataEntity = data;
    view->SetViewEntity(entity);
  } catch (const std::exception& error) {
    appDebugProvider->LogError(error.what());
    co_return nullptr;
  }
  // Subscribed only once the view is complete, so a failed or cancelled load leaves no handlers
  // behind. The click's task is detached, as the event has nobody to await it.
  view->OnWidgetClick.Subscribe(this, [this](bool isClaim) { OnWidgetClickHandler(isClaim).Detach(); });
  popupEventsHelper->OnHidePopup.Subscribe(this, &PuzzleWidgetViewManager::PopupEventsHelperOnOnHide);
  popupEventsHelper->RegisterToken(token, this);
  co_return view;
}

Task<> PuzzleWidgetViewManager::OnWidgetClickHandler(bool isClaim) {
  // Lives in the coroutine's frame, so input stays locked across the wait below and is released
  // when the handler ends, also after an exception.
  const ScopeExit lock = overlayLockUIPopupViewManager->LockUIScoped(GetToken());
  try {
    co_await (isClaim ? puzzleCompletePopupViewManager->ShowCompletePopup(GetToken())
                      : puzzleMainPopupViewManager->ShowMainPopup(GetToken()));
  } catch (const std::exception& error) {
    appDebugProvider->LogError(error.what());  // such as a prize that cannot be shown, which is paid all the same
  }
}

void PuzzleWidgetViewManager::PopupEventsHelperOnOnHide(const Handle<PopupViewBase>& popup) {
  if (!view) return;
  // Popups are told apart by their node's exact name, "(Clone)" included. If either template were
  // renamed, its branch would silently stop matching.
  const std::string& name = popup->GetNode().GetName();
  if (name == "PuzzleNewPiecesPopup(Clone)") {
    const auto newPieces = popup.As<PuzzleNewPiecesPopupView>();
    const auto data = manager->GetViewDataEntity();
    // The piece flies only if the player chose to go back to the game and the event is not
    // finished. Otherwise the bar keeps its old numbers.
    if (newPieces && newPieces->GoBackToGame() && data.IsWidgetAvailable) view->AnimateNewPiece(data);
  } else if (name == "PuzzleCompletePopup(Clone)" && !manager->GetViewDataEntity().IsWidgetAvailable) {
    // Closing the complete popup hides the widget only if the event is finished by then. The node
    // is switched off, not destroyed.
    view->GetNode().SetActive(false);
  }
}

}  // namespace puzzle
