/*
 * Plays the game in which one pick wins coins. Play opens the main popup and subscribes to its
 * picks; a pick goes through the manager to the service, which posts it to the backend. A
 * successful reply is stored as the reward and then shown in the win popup. The main popup is told
 * to finish after the pick, whether it succeeded or not, and Play ends once that popup has closed
 * and the pick is done.
 */
#include "bonusgames/pick/pick_game.h"

#include "platform/di/container.h"

namespace bonusgames {
namespace {

class PickBonusGameService final : public IPickBonusGameService, public PickServiceBase {
 public:
  using PickServiceBase::PickServiceBase;

  Task<std::optional<PickBonusGameItemDto>> PickItem(std::string bonusGameId) override {
    return PostPick<PickBonusGameItemDto>(std::move(bonusGameId));
  }
};

class PickBonusGameManager final : public IPickBonusGameManager {
 public:
  explicit PickBonusGameManager(Ref<IPickBonusGameService> service) : service(std::move(service)) {}

  Task<Ref<BonusGameViewEntityBase>> GetViewEntity(std::string bonusGameId) override {
    const auto entity = Make<PickBonusGameViewEntity>();
    entity->BonusGameId = std::move(bonusGameId);
    co_return entity;
  }

  Task<PickBonusGameWinViewEntity> PickItem(std::string bonusGameId, int /*index*/) override {
    PickBonusGameWinViewEntity result;
    // Three replies count as failures: none at all, one with errors, and one without an errors
    // list, since the DTO starts with an error of its own. For example, winAmount 500 with an
    // empty list gives Amount 500, while without the list the result stays as constructed.
    if (const auto item = co_await service->PickItem(bonusGameId); item && item->errors.empty()) {
      result.IsSuccess = true;
      result.Amount = item->winAmount;
    }
    co_return result;
  }

 private:
  Ref<IPickBonusGameService> service;
};

class PickBonusGameWinViewManager final
    : public PickWinViewManagerBase<PickBonusGameWinView, PickBonusGameWinViewEntity> {
 public:
  using PickWinViewManagerBase::PickWinViewManagerBase;

 private:
  void ShowResult(PickBonusGameWinView& view, const PickBonusGameWinViewEntity&,
                  std::string amountText) const override {
    view.SetWinAmount(std::move(amountText));
  }
};

class PickBonusGameViewManager final : public IPickBonusGameViewManager, public PickViewManagerBase<PickBonusGameView> {
 public:
  PickBonusGameViewManager(Ref<IEventBus> eventBus, Ref<IPickBonusGameManager> manager,
                           Ref<IPickBonusGameWinViewManager> winViewManager)
      : PickViewManagerBase(std::move(eventBus)),
        manager(std::move(manager)),
        winViewManager(std::move(winViewManager)) {}

 private:
  Task<> Play(std::string bonusGameId, CancellationToken token) override {
    const auto view = co_await OpenMainPopup(manager->GetViewEntity(bonusGameId), token);
    // OpenMainPopup throws rather than give a null view, so none is checked for here. The lambda
    // copies the id, token and view, as it runs after this statement has ended.
    view->OnItemPicked.Subscribe(this, [=, this](int index) {
      // Kept in currentPick so that WaitForEnd can await it even if the popup closes before the
      // reply comes.
      currentPick = FinishAfter(OnItemPickedHandler(bonusGameId, index, token), view);
    });
    co_await WaitForEnd(view, token);
  }

  Task<> OnItemPickedHandler(std::string bonusGameId, int index, CancellationToken token) {
    const auto result = co_await manager->PickItem(bonusGameId, index);
    if (!result.IsSuccess) co_return;
    // Set before the win popup, which may fail to load or find the token cancelled. The error then
    // ends in FinishAfter, and the coins are still returned.
    currentCoinsReward = Make<CoinsReward>(result.Amount);
    co_await winViewManager->ShowWinPopupAndWait(result, token);
  }

  Ref<IPickBonusGameManager> manager;
  Ref<IPickBonusGameWinViewManager> winViewManager;
};

}  // namespace

void PickBonusGameInstaller::InstallBindings(Container& game) {
  // BonusGameLoader also takes an IBonusGameAssetsKeysProvider, which is not bound here and so has
  // to come from elsewhere in the container setup.
  game.Bind<IBonusGameLoader, BonusGameLoader>();
  game.Bind<IPickBonusGameService, PickBonusGameService>();
  game.Bind<IPickBonusGameManager, PickBonusGameManager>();
  game.Bind<IPickBonusGameWinViewManager, PickBonusGameWinViewManager>();
  // The request handler resolves this interface to start the game.
  game.Bind<IBonusGameViewManager, PickBonusGameViewManager>();
  game.Bind<IPickBonusGameViewManager, PickBonusGameViewManager>();
}

}  // namespace bonusgames
