#pragma once

#include "core/overlays/input_locker.h"
#include "puzzle/popups/main_popup.h"

// The two ways from the lobby to the board: its button and its banner.

namespace puzzle {

struct PuzzleButtonEntity {
  uint64_t endAt = 0;
  Ref<Sprite> iconSprite;
  Ref<Sprite> timerSprite;
};

/// Counts down to the event's end. Its node also has a `Button`.
class PuzzlesButtonView final : public Component {
 public:
  Event<> OnClick;

  void SetViewEntity(const PuzzleButtonEntity& entity);

  void Fields(auto& field) {
    field("timer", timer);
    field("icon", icon);
    field("timerImage", timerImage);
  }

 private:
  void OnCreated() override;

  Handle<Timer> timer;
  Handle<ui::Image> icon;
  Handle<ui::Image> timerImage;
};

struct PuzzleBannerViewEntity {
  Ref<Sprite> backgroundSprite;
};

/// One picture to tap.
class PuzzleBannerView final : public Component {
 public:
  Event<> OnClick;

  void SetViewEntity(const PuzzleBannerViewEntity& entity);
  void OnClickHandler() { OnClick(); }

  void Fields(auto& field) { field("background", background); }
  void Operations(auto& operation) { operation("OnClickHandler", &PuzzleBannerView::OnClickHandler); }

 private:
  Handle<ui::Image> background;
};

class IMinigameButtonViewManager : public virtual Object {
 public:
  /// None if the token is cancelled.
  virtual Task<Handle<Node>> GetButton(CancellationToken token) = 0;
};

class IMinigameBannerViewManager : public virtual Object {
 public:
  /// None if the token is cancelled, or after a failure, which is logged.
  virtual Task<Handle<Node>> GetBanner(CancellationToken token) = 0;
};

/// The controller of something that stands on a screen until its token is cancelled, and opens the board.
class BoardEntryViewManager : public ViewManagerBase {
 public:
  BoardEntryViewManager(Ref<PuzzleLoader> viewLoader, Ref<IMinigamesService> service,
                        Ref<IPuzzleMainPopupViewManager> viewManager,
                        Ref<IOverlayLockUIPopupViewManager> overlayLockUIPopupViewManager,
                        Ref<IAppDebugProvider> appDebugProvider);

 protected:
  /// Gives the token whose cancellation disposes the loader.
  CancellationToken Begin(const CancellationToken& requestToken);
  /// Locks the input until the board is shown, and completes when that has closed.
  Task<> VisitBoard();

  Ref<PuzzleLoader> viewLoader;
  Ref<IMinigamesService> service;
  Ref<IPuzzleMainPopupViewManager> viewManager;
  Ref<IOverlayLockUIPopupViewManager> overlayLockUIPopupViewManager;
  Ref<IAppDebugProvider> appDebugProvider;
};

class PuzzleButtonViewManager final : public BoardEntryViewManager, public IMinigameButtonViewManager {
 public:
  using BoardEntryViewManager::BoardEntryViewManager;

  Task<Handle<Node>> GetButton(CancellationToken token) override;

 private:
  Task<> OnClickHandler();
  void RefreshButton();

  Handle<PuzzlesButtonView> view;
  PuzzleButtonEntity entity;
};

class MinigameBannerViewManager final : public BoardEntryViewManager, public IMinigameBannerViewManager {
 public:
  using BoardEntryViewManager::BoardEntryViewManager;

  Task<Handle<Node>> GetBanner(CancellationToken token) override;
};

}  // namespace puzzle
