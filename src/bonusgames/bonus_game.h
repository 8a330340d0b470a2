#pragma once

#include "bonusgames/bonus_game_loader.h"
#include "bonusgames/bonus_game_view.h"
#include "contracts/bonusgames/messages.h"
#include "core/popups/popup_view_manager.h"
#include "core/providers/debug_provider.h"

namespace bonusgames {

/// The base of every mechanic's manager.
class IBonusGameManager : public virtual Object {
 public:
  /// The screen record of the main popup.
  virtual Task<Ref<BonusGameViewEntityBase>> GetViewEntity(std::string bonusGameId) = 0;
};

/// The controller of one game.
class IBonusGameViewManager : public virtual Object {
 public:
  /// Runs the whole game. Gives what the backend has paid for it, however it ends; null if that is nothing.
  virtual Task<Ref<IReward>> ShowAndWait(ShowBonusGameContext context, CancellationToken token) = 0;
};

/// What the mechanics share: a game holds its skin's assets and sounds while it runs, and never fails.
class BonusGameViewManagerBase : public virtual IBonusGameViewManager, public ViewManagerPopupBase {
 public:
  void Inject(Ref<IBonusGameLoader> gameLoader, Ref<IFXManager> effects, Ref<IMusicManager> music,
              Ref<IAppDebugProvider> debug);

  Task<Ref<IReward>> ShowAndWait(ShowBonusGameContext context, CancellationToken token) final;

 protected:
  using ViewManagerPopupBase::ViewManagerPopupBase;

  /// The mechanic, from its loads to `WaitForEnd`. The token is cancelled when the game is over.
  virtual Task<> Play(std::string bonusGameId, CancellationToken token) = 0;

  /// Until the game is over.
  void AddSkinSounds(const SoundConfig& sounds);

  /// As `OpenPopupView`, but throws where that gives no view.
  template <class TView, class TRequest>
  Task<Handle<TView>> OpenGamePopup(Ref<Template> popup, Ref<BonusGameViewEntityBase> entity, CancellationToken token) {
    const auto view = co_await OpenPopupView<TView, TRequest>(token, std::move(popup), std::move(entity));
    token.ThrowIfCancelled();
    if (!view) throw std::runtime_error("The bonus game could not open its " + TypeName<TView>());
    co_return view;
  }

  /// Waits for the main popup to go, and then for `currentPick`: a request that is still out may yet pay.
  Task<> WaitForEnd(Handle<PopupViewBase> view, CancellationToken token);

  /// Waits for a step after which the game goes on, however that ends. A failure is logged.
  Task<> Attempt(Task<> step);

  Ref<IBonusGameLoader> loader;
  Task<> currentPick;
  /// To be set as soon as the backend has paid, before anything is shown.
  Ref<CoinsReward> currentCoinsReward;

 private:
  Ref<IFXManager> fxManager;
  Ref<IMusicManager> musicManager;
  Ref<IAppDebugProvider> appDebugProvider;
};

}  // namespace bonusgames
