/*
 * Declares the slot screen's progress widget and what feeds it. PuzzleWidgetManager condenses the
 * service's config and event state into a small data entity, PuzzleWidgetLoader supplies the
 * template and pictures, and PuzzleWidgetViewManager combines them into a PuzzleWidgetView and
 * listens to it. The view keeps two bits of state, whether it is hidden and whether a claim is
 * open. It reports clicks through an event and leaves the choice of popup to its manager.
 */
#pragma once

#include "core/overlays/input_locker.h"
#include "core/panels/widget_messages.h"
#include "platform/anim/tween.h"
#include "puzzle/popups/main_popup.h"

namespace puzzle {

struct MinigamesWidgetViewDataEntity {
  // False by default, so an empty entity means that there is no widget to show.
  bool IsWidgetAvailable = false;
  int CurrentAmount = 0;
  int TotalAmount = 0;
  uint64_t AvailableTo = 0;
  // Shows the claim button, and also decides which popup a click opens.
  bool IsClaimAvailable = false;
};

struct PuzzleWidgetViewEntity {
  // Still at its defaults when the loader returns; GetWidget fills it in.
  MinigamesWidgetViewDataEntity ViewDataEntity;
  Ref<Sprite> HiddenSprite;
  Ref<Sprite> ShownSprite;
  Ref<Sprite> BackgroundSprite;
  Ref<Sprite> ProgressSprite;
  Ref<Sprite> ProgressSpriteForeground;
  Ref<Sprite> TimerBackground;
  Ref<Sprite> ClaimSprite;
  Ref<Sprite> PuzzleSprite;
};

/// The event's progress, on a panel that slides in from the slot screen's edge.
class PuzzleWidgetView final : public Component, public IWidgetView {
 public:
  // Raised with the claim state as last displayed, not as the service has it now.
  Event<bool> OnWidgetClick;  // whether it is a claim

  void SetViewEntity(const PuzzleWidgetViewEntity& entity);
  /// Shows the widget and flies a piece into its bar; only then does the progress change.
  void AnimateNewPiece(const MinigamesWidgetViewDataEntity& data);
  void ChangedState();
  // While a new piece is in flight isClaimAvailable keeps its old value, so a click made then
  // opens the board even if that piece completed the puzzle.
  void OnWidgetClickHandler() { OnWidgetClick(isClaimAvailable); }

  Handle<Node> WidgetObject() const override { return &GetNode(); }
  // Slides the panel away, except during a new piece's flight. The node itself stays active.
  void Hide() override;

  void Fields(auto& field) {
    field("timer", timer);
    field("progressLabel", progressLabel);
    field("showWidgetButton", showWidgetButton);
    field("hideWidgetButton", hideWidgetButton);
    field("claimButton", claimButton);
    field("progressSprite", progressSprite);
    field("backgroundSprite", backgroundSprite);
    field("progressSpriteForeground", progressSpriteForeground);
    field("timerBackground", timerBackground);
    field("claimSprite", claimSprite);
    field("puzzleSprite", puzzleSprite);
    field("container", container);
    field("showEndPosition", showEndPosition);
    field("puzzleIconEndPosition", puzzleIconEndPosition);
    field("puzzleIconMovementDuration", puzzleIconMovementDuration);
    field("puzzleIconFadeDuration", puzzleIconFadeDuration);
  }

  // Offers the two methods under fixed strings. Renaming a method here does not change its string,
  // and anything bound by name depends on the string.
  void Operations(auto& operation) {
    operation("ChangedState", &PuzzleWidgetView::ChangedState);
    operation("OnWidgetClickHandler", &PuzzleWidgetView::OnWidgetClickHandler);
  }

 private:
  // For slides asked for by the toggle or by Hide. Setup and new pieces pass zero instead, to move
  // the panel at once.
  static constexpr Seconds kSlideDuration = 1s;

  void SetProgress(const MinigamesWidgetViewDataEntity& data);
  void SetExternalImages(const PuzzleWidgetViewEntity& entity);
  void ShowWidget(Seconds duration) { Slide(false, duration); }
  void HideWidget(Seconds duration) { Slide(true, duration); }
  // The one place where the panel moves and isHidden is written, so the flag and the two buttons
  // cannot disagree.
  void Slide(bool hides, Seconds duration);

  Handle<Timer> timer;
  Handle<ui::Text> progressLabel;
  Handle<ui::Button> showWidgetButton;
  Handle<ui::Button> hideWidgetButton;
  Handle<ui::Image> claimButton;
  Handle<ui::Image> progressSprite;
  Handle<ui::Image> backgroundSprite;
  Handle<ui::Image> progressSpriteForeground;
  Handle<ui::Image> timerBackground;
  Handle<ui::Image> claimSprite;
  Handle<ui::Image> puzzleSprite;
  Handle<Node> container;  // slides; hidden at its origin
  // The container's position when open. It differs from the origin only if set through Fields, and
  // left at its default the panel would open where it hides.
  Vec2 showEndPosition;
  Vec2 puzzleIconEndPosition;
  // This and the fade are defaults that Fields can override. The flight's length is their sum, 1.7
  // s as they stand.
  Seconds puzzleIconMovementDuration = 1.5s;
  Seconds puzzleIconFadeDuration = 0.2s;
  // Active during a slide, when ChangedState ignores presses.
  anim::Tween currentTween;
  // Active during a flight, when Hide does nothing. AnimateNewPiece completes it before it starts
  // another.
  anim::Tween newPieceAnimation;
  // Written when a slide ends, so it names the previous side until then. SetViewEntity makes it
  // true of the actual position.
  bool isHidden = true;
  // Follows the displayed progress, as SetProgress alone writes it.
  bool isClaimAvailable = false;
};

class IMinigamesWidgetManager : public virtual Object {
 public:
  virtual MinigamesWidgetViewDataEntity GetViewDataEntity() const = 0;
};

// Stateless apart from the service: each call reads the config and the event again, so callers
// should ask anew after a popup rather than keep an old result.
class PuzzleWidgetManager final : public IMinigamesWidgetManager {
 public:
  explicit PuzzleWidgetManager(Ref<IMinigamesService> service) : service(std::move(service)) {}

  MinigamesWidgetViewDataEntity GetViewDataEntity() const override;

 private:
  Ref<IMinigamesService> service;
};

class IMinigamesWidgetLoader : public virtual ILoader {
 public:
  virtual Task<Ref<Template>> LoadWidget(CancellationToken token) = 0;
  /// An entity with its eight pictures, and no data yet.
  virtual Task<PuzzleWidgetViewEntity> LoadWidgetSprites(CancellationToken token) = 0;
};

class PuzzleWidgetLoader final : public IMinigamesWidgetLoader, public PuzzleLoaderBase {
 public:
  using PuzzleLoaderBase::PuzzleLoaderBase;

  Task<Ref<Template>> LoadWidget(CancellationToken token) override;
  Task<PuzzleWidgetViewEntity> LoadWidgetSprites(CancellationToken token) override;
};

class IMinigamesWidgetViewManager : public virtual Object {
 public:
  /// None once the prize is claimed, and after a failure, which is logged.
  virtual Task<Handle<IWidgetView>> GetWidget(CancellationToken token) = 0;
};

/// The widget changes only when the new-pieces popup or the complete popup closes.
class PuzzleWidgetViewManager final : public ViewManagerBase, public IMinigamesWidgetViewManager {
 public:
  PuzzleWidgetViewManager(Ref<IMinigamesWidgetLoader> widgetLoader, Ref<IMinigamesWidgetManager> manager,
                          Ref<ISceneObjectHelper> sceneObjectHelper, Ref<IPuzzleMainPopupViewManager> mainPopup,
                          Ref<IPuzzleCompletePopupViewManager> completePopup,
                          Ref<IOverlayLockUIPopupViewManager> inputLocker, Ref<IPopupEventsHelper> popupEventsHelper,
                          Ref<IAppDebugProvider> appDebugProvider);

  Task<Handle<IWidgetView>> GetWidget(CancellationToken token) override;

 private:
  // Catches its own exceptions and logs them, because it is started detached and no caller would
  // see them.
  Task<> OnWidgetClickHandler(bool isClaim);
  void PopupEventsHelperOnOnHide(const Handle<PopupViewBase>& popup);

  Ref<IMinigamesWidgetLoader> widgetLoader;
  Ref<IMinigamesWidgetManager> manager;
  Ref<ISceneObjectHelper> sceneObjectHelper;
  Ref<IPuzzleMainPopupViewManager> puzzleMainPopupViewManager;
  Ref<IPuzzleCompletePopupViewManager> puzzleCompletePopupViewManager;
  Ref<IOverlayLockUIPopupViewManager> overlayLockUIPopupViewManager;
  Ref<IPopupEventsHelper> popupEventsHelper;
  Ref<IAppDebugProvider> appDebugProvider;
  // Null until GetWidget has built a view. The popup handler tests it before touching the widget.
  Handle<PuzzleWidgetView> view;
};

}  // namespace puzzle
