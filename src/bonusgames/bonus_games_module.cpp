/*
 * Starts a bonus game when a ShowBonusGameRequest arrives and answers the request with the reward.
 * The signals installer finds the skin for the requested id, lets it fill a new child container,
 * and resolves the game's view manager from there. The game then runs as a detached coroutine, so
 * the sender gets its result through the answer and not from the call.
 */
#include "bonusgames/bonus_games_module.h"

#include <algorithm>

#include "bonusgames/bonus_game.h"
#include "bonusgames/pick/pick_multiplier_views.h"
#include "bonusgames/pick/pick_views.h"
#include "bonusgames/skins.h"
#include "bonusgames/wheel/wheel_views.h"
#include "core/scene/scene_token.h"
#include "platform/scene/component_registry.h"

namespace bonusgames {
namespace {

class BonusGamesSignalsInstaller final : public SignalsInstaller {
 public:
  explicit BonusGamesSignalsInstaller(std::vector<Ref<ISkinInstaller>> skinInstallers)
      : skinInstallers(std::move(skinInstallers)) {}

  void InstallBindings() override {
    eventBus->Subscribe<ShowBonusGameRequest>(this, &BonusGamesSignalsInstaller::StartGame);
  }

 private:
  /// No coroutine, so that the sender hears of a missing skin.
  void StartGame(const ShowBonusGameRequest& request) {
    const Ref<ISkinInstaller> skin = GetSkinInstaller(request);
    if (!skin) throw std::runtime_error("Bonus game skin not found " + request.BonusGameContext.BonusGameId);
    // A child container for each request keeps one game's bindings and state apart from the next
    // one's.
    const Ref<Container> game = container->CreateChild();
    skin->InstallBindings(*game);
    OnShowBonusGameHandler(game, request).Detach();
  }

  Ref<ISkinInstaller> GetSkinInstaller(const ShowBonusGameRequest& request) const {
    // An installer from the list wins over content skins, which are searched only if no id
    // matches. With two equal ids the first in the list is taken.
    const auto skin = std::ranges::find(skinInstallers, request.BonusGameContext.BonusGameId, &ISkinInstaller::SkinId);
    return skin == skinInstallers.end() ? FindContentSkin(*container, request.BonusGameContext.BonusGameId) : *skin;
  }

  // Takes both arguments by value, because the detached coroutine can outlive the caller's request
  // and must keep the game's container alive.
  static Task<> OnShowBonusGameHandler(Ref<Container> game, ShowBonusGameRequest request) {
    AnswerGuard answer(request);
    const auto viewManager = game->Resolve<IBonusGameViewManager>();
    const Ref<IReward> reward = co_await viewManager->ShowAndWait(request.BonusGameContext, CurrentSceneToken(*game));
    // The list has one entry even if the game paid nothing; that entry is then null.
    answer.Send({.Rewards = {reward}});
  }

  std::vector<Ref<ISkinInstaller>> skinInstallers;
};

}  // namespace

void BonusGamesModuleInstaller::InstallBindings() {
  // The signals installer takes the skin installers in its constructor, so the skins are bound
  // before it is installed.
  BindSkins(*container);
  container->Install<BonusGamesSignalsInstaller>();
}

void BonusGamesGlobalInstaller::RegisterComponents(ComponentRegistry& registry) {
  registry.Add<PickBonusGameView, PickableItemViewComponent, PickBonusGameWinView>();
  registry.Add<PickMultiplierBonusGameView, PickableMultiplierItemViewComponent, PickMultiplierBonusWinView>();
  registry.Add<SpinTheWheelIntroView, SpinTheWheelView, SpinTheWheelSectorView, SpinTheWheelWinView>();
}

void BonusGamesGlobalInstaller::InstallBindings() {
  DeclareBonusGamesMessages(*container->Resolve<SignalBus>());
  GlobalInstallerBase::InstallBindings();
}

}  // namespace bonusgames
