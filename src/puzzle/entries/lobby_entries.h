/*
 * Gives the lobby its two entrances to the puzzle board, one a button with a countdown and the
 * other a single picture. For each, a loader fetches the template and sprites, an entity carries
 * the sprites to a view, and a view manager hands out the resulting node as a task. Both managers
 * derive from BoardEntryViewManager, which supplies the popup to open and to wait for. They are
 * set up in two steps: the constructor takes the loader, and Inject must supply the board before a
 * tap can open it.
 */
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

  // Takes whatever callable accepts a name and a handle. The names are plain strings, so renaming
  // a member does not rename its field. "timer" is the counting component and "timerImage" only
  // the picture that goes with it.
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

// ILoader is a virtual base, so an implementation that reaches it by more than one path still
// holds a single one.
class IPuzzleButtonLoader : public virtual ILoader {
 public:
  virtual Task<Ref<Template>> LoadButton(CancellationToken token) = 0;
  virtual Task<Ref<Sprite>> LoadIconSprite(CancellationToken token) = 0;
  virtual Task<Ref<Sprite>> LoadTimerSprite(CancellationToken token) = 0;
};

class PuzzleButtonLoader final : public IPuzzleButtonLoader, public PuzzleLoaderBase {
 public:
  using PuzzleLoaderBase::PuzzleLoaderBase;

  Task<Ref<Template>> LoadButton(CancellationToken token) override;
  Task<Ref<Sprite>> LoadIconSprite(CancellationToken token) override;
  Task<Ref<Sprite>> LoadTimerSprite(CancellationToken token) override;
};

class IMinigameBannerLoader : public virtual ILoader {
 public:
  virtual Task<Ref<Template>> LoadMinigameBanner(CancellationToken token) = 0;
  virtual Task<Ref<Sprite>> LoadBannerSprite(CancellationToken token) = 0;
};

class MinigameBannerLoader final : public IMinigameBannerLoader, public PuzzleLoaderBase {
 public:
  using PuzzleLoaderBase::PuzzleLoaderBase;

  Task<Ref<Template>> LoadMinigameBanner(CancellationToken token) override;
  Task<Ref<Sprite>> LoadBannerSprite(CancellationToken token) override;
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
  // Passes three services to the base and keeps the board here. It hides the base's own Inject, so
  // a call through this class cannot leave the board out. Until it has run, `viewManager` is null
  // and both overrides below would dereference it.
  void Inject(Ref<IOverlayLockUIPopupViewManager> inputLocker, Ref<ISceneObjectHelper> objects,
              Ref<IAppDebugProvider> debug, Ref<IPuzzleMainPopupViewManager> board) {
    EntranceViewManager::Inject(std::move(inputLocker), std::move(objects), std::move(debug));
    viewManager = std::move(board);
  }

 private:
  // Private, yet still reached by virtual call from the base, which decides when the board opens
  // and when to wait for it.
  Task<> OpenPopup(CancellationToken token) override { return viewManager->ShowMainPopup(token); }
  Task<> WaitForClose() override { return viewManager->WaitForClose(); }

  Ref<IPuzzleMainPopupViewManager> viewManager;
};

class PuzzleButtonViewManager final : public BoardEntryViewManager, public IMinigameButtonViewManager {
 public:
  PuzzleButtonViewManager(Ref<IPuzzleButtonLoader> viewLoader, Ref<IMinigamesService> service)
      : viewLoader(std::move(viewLoader)), service(std::move(service)) {}

  Task<Handle<Node>> GetButton(CancellationToken token) override;

 private:
  Task<> RefreshButton() override;
  /// The end from the stored app info, and both pictures loaded again.
  Task<PuzzleButtonEntity> LoadEntity(CancellationToken token);

  Ref<IPuzzleButtonLoader> viewLoader;
  Ref<IMinigamesService> service;
  Handle<PuzzlesButtonView> view;
  PuzzleButtonEntity entity;
};

class MinigameBannerViewManager final : public BoardEntryViewManager, public IMinigameBannerViewManager {
 public:
  // This debug provider is held from construction on, apart from the one that Inject later passes
  // to the base.
  MinigameBannerViewManager(Ref<IMinigameBannerLoader> viewLoader, Ref<IAppDebugProvider> appDebugProvider)
      : viewLoader(std::move(viewLoader)), appDebugProvider(std::move(appDebugProvider)) {}

  Task<Handle<Node>> GetBanner(CancellationToken token) override;

 private:
  Ref<IMinigameBannerLoader> viewLoader;
  Ref<IAppDebugProvider> appDebugProvider;
};

}  // namespace puzzle
