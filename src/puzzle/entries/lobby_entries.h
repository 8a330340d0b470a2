#pragma once

#include "core/controllers/entrance.h"
#include "puzzle/popups/main_popup.h"

// The two ways from the lobby to the board: its button and its banner.

namespace puzzle {

struct PuzzleButtonEntity {
  uint64_t endAt = 0;
  Ref<Sprite> iconSprite;
  Ref<Sprite> timerSprite;
};

/// Counts down to the event's end. Its node also has a `Button`.
class PuzzlesButtonView final : public EntranceView {
 public:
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
class PuzzleBannerView final : public EntranceView {
 public:
  void SetViewEntity(const PuzzleBannerViewEntity& entity);

  void Fields(auto& field) { field("background", background); }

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

/// An entrance whose popup is the board.
class BoardEntryViewManager : public EntranceViewManager {
 public:
  BoardEntryViewManager(Ref<PuzzleLoader> viewLoader, Ref<IMinigamesService> service,
                        Ref<IPuzzleMainPopupViewManager> viewManager, Ref<IAppDebugProvider> appDebugProvider);

 protected:
  Ref<PuzzleLoader> viewLoader;
  Ref<IMinigamesService> service;
  Ref<IAppDebugProvider> appDebugProvider;

 private:
  Task<> OpenPopup(CancellationToken token) override { return viewManager->ShowMainPopup(token); }
  Task<> WaitForClose() override { return viewManager->WaitForClose(); }

  Ref<IPuzzleMainPopupViewManager> viewManager;
};

class PuzzleButtonViewManager final : public BoardEntryViewManager, public IMinigameButtonViewManager {
 public:
  using BoardEntryViewManager::BoardEntryViewManager;

  Task<Handle<Node>> GetButton(CancellationToken token) override;

 private:
  Task<> RefreshButton() override;

  Handle<PuzzlesButtonView> view;
  PuzzleButtonEntity entity;
};

class MinigameBannerViewManager final : public BoardEntryViewManager, public IMinigameBannerViewManager {
 public:
  using BoardEntryViewManager::BoardEntryViewManager;

  Task<Handle<Node>> GetBanner(CancellationToken token) override;
};

}  // namespace puzzle
