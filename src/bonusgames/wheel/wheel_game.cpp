/*
 * Runs the wheel game from its intro to its win popup. `Play` loads the assets and the game's
 * state together, shows the intro and then the wheel. Each accepted colour starts
 * `OnItemPickedHandler`, which spins the wheel, asks the backend for the result and stops on the
 * sector it names. `Play` fills `game`, `winPopupAsset` and `view` before it subscribes, because
 * the handler reads them.
 */
#include "bonusgames/wheel/wheel_game.h"

#include "bonusgames/wheel/wheel_manager.h"
#include "bonusgames/wheel/wheel_views.h"
#include "platform/async/when_all.h"

namespace bonusgames {
namespace {

class SpinTheWheelViewManager final : public ISpinTheWheelViewManager, public BonusGameViewManagerBase {
 public:
  SpinTheWheelViewManager(Ref<IEventBus> eventBus, Ref<ISpinTheWheelManager> bonusGameManager)
      : BonusGameViewManagerBase(std::move(eventBus)), bonusGameManager(std::move(bonusGameManager)) {}

 private:
  Task<> Play(std::string bonusGameId, CancellationToken token) override {
    const auto [sounds, introPopup, mainPopup, winPopup, state] = co_await WhenAll(
        loader->LoadSoundConfig(token), loader->LoadIntroPopupAsset<SpinTheWheelIntroView>(token),
        loader->LoadMainPopupAsset<SpinTheWheelView>(token), loader->LoadWinPopupAsset<SpinTheWheelWinView>(token),
        bonusGameManager->GetViewEntity(bonusGameId));
    // A state that could not be fetched is null and stays null through the cast, so the game ends
    // before a popup opens.
    game = std::dynamic_pointer_cast<SpinTheWheelViewEntity>(state);
    if (token.IsCancelled() || !game) co_return;
    winPopupAsset = winPopup;
    AddSkinSounds(*sounds);

    const auto intro = co_await OpenGamePopup<SpinTheWheelIntroView, OpenPopupQueueRequest>(introPopup, nullptr, token);
    if (!co_await PopupsHelper::WaitPopupClosed(intro, token)) co_return;

    view = co_await OpenGamePopup<SpinTheWheelView, OpenPopupQueueRequest>(mainPopup, game, token);
    view->OnSelected.Subscribe(this, [this](const std::string& color) {
      // A colour chosen while a pick is still running is dropped, not queued.
      if (!isUILocked) currentPick = Attempt(OnItemPickedHandler(color));
    });
    co_await WaitForEnd(view, token);
  }

  Task<> OnItemPickedHandler(std::string selectedValue) {
    isUILocked = true;
    // Runs on every way out, a failed request or an exception included, so the player is not left
    // with a locked wheel. After a finished game it runs behind `Hide`, and offers a choice only
    // if the wheel is still shown.
    const ScopeExit unlock([this] {
      isUILocked = false;
      if (IsWheelShown()) view->OfferChoice();
    });

    co_await view->StartWheelSpinning();
    const auto pick = co_await bonusGameManager->SelectItem(game->BonusGameId, game->BonusGameInnerId, selectedValue);
    if (!pick || !pick->IsSuccess) co_return;  // the wheel turns on until the next choice
    // Set before the waits below, so the reward is recorded even if the wheel is closed while it
    // stops.
    if (pick->IsFinished) currentCoinsReward = Make<CoinsReward>(pick->WinAmount);

    if (IsWheelShown()) co_await Attempt(view->StopWheelSpinning(pick));
    if (!pick->IsFinished || !IsWheelShown()) co_return;
    co_await Attempt(ShowWin(pick));
    if (view) view->Hide();
  }

  Task<> ShowWin(Ref<SpinTheWheelViewEntity> pick) {
    const auto win =
        co_await OpenGamePopup<SpinTheWheelWinView, OpenPopupForceRequest>(winPopupAsset, pick, GetToken());
    co_await PopupsHelper::WaitPopupClosed(win, GetToken());
  }

  // Asked again after each wait, since the popup can be hidden or its node doomed in the meantime.
  bool IsWheelShown() const { return view && !view->IsHidden() && !view->GetNode().IsDoomed(); }

  Ref<ISpinTheWheelManager> bonusGameManager;
  Ref<SpinTheWheelViewEntity> game;
  Ref<Template> winPopupAsset;
  Handle<SpinTheWheelView> view;
  bool isUILocked = false;
};

}  // namespace

void SpinTheWheelBonusGameInstaller::InstallBindings(Container& game) {
  game.Bind<IBonusGameLoader, BonusGameLoader>();
  game.Bind<ISpinTheWheelService, SpinTheWheelService>();
  game.Bind<ISpinTheWheelManager, SpinTheWheelManager>();
  game.Bind<IBonusGameViewManager, SpinTheWheelViewManager>();
  game.Bind<ISpinTheWheelViewManager, SpinTheWheelViewManager>();
}

}  // namespace bonusgames
