/*
 * Plays the pick game that shows a starting amount and reveals a multiplier. The service reads the
 * starting amount from the stored user data, and the manager formats it for the main popup before
 * anything is picked. A click posts the pick; a successful reply sets the reward, then the
 * multiplier is shown on the clicked item, and the win popup comes last. The view manager keeps
 * the main popup in a field that Play fills before it subscribes to clicks.
 */
#include "bonusgames/pick/pick_multiplier_game.h"

#include "platform/di/container.h"

namespace bonusgames {
namespace {

class PickMultiplierBonusGameService final : public IPickMultiplierBonusGameService, public PickServiceBase {
 public:
  PickMultiplierBonusGameService(Ref<BackendActions> actions, Ref<ISessionStorage<AppInfoDto>> appInfoStorage,
                                 Ref<ISessionStorage<UserDataDto>> userDataStorage)
      : PickServiceBase(std::move(actions), std::move(appInfoStorage)), userDataStorage(std::move(userDataStorage)) {}

  Task<std::optional<PickMultiplierBonusGameItemDto>> PickItem(std::string bonusGameId) override {
    return PostPick<PickMultiplierBonusGameItemDto>(std::move(bonusGameId));
  }

  // Works from stored user data alone and sends no request. The amount is the slot's
  // bonusBarValue, which is for display before the pick; the amount paid comes later in the pick's
  // reply.
  PickMultiplierBonusGameDto GetBonusGameInfo(const std::string& bonusGameId) const override {
    const auto user = userDataStorage->DataOrEmpty();
    const GameDto* slot = user->games.Find(bonusGameId);
    // GetViewEntity is a coroutine, so this error surfaces when OpenMainPopup awaits it. The game
    // then ends before its popup opens, the error is logged and the reward stays null.
    if (!slot) throw std::runtime_error("The user data has no slot " + bonusGameId);
    return {.currentWinAmount = slot->bonusBarValue};
  }

 private:
  Ref<ISessionStorage<UserDataDto>> userDataStorage;
};

class PickMultiplierBonusGameManager final : public IPickMultiplierBonusGameManager {
 public:
  PickMultiplierBonusGameManager(Ref<IPickMultiplierBonusGameService> service, Ref<INumberFormatter> numberFormatter)
      : service(std::move(service)), numberFormatter(std::move(numberFormatter)) {}

  Task<Ref<BonusGameViewEntityBase>> GetViewEntity(std::string bonusGameId) override {
    const auto entity = Make<PickMultiplierBonusGameViewEntity>();
    entity->BonusGameId = bonusGameId;
    entity->winAmountText = numberFormatter->Format(service->GetBonusGameInfo(bonusGameId).currentWinAmount);
    co_return entity;
  }

  Task<PickMultiplierBonusGameWinViewEntity> PickItem(std::string bonusGameId, int /*index*/) override {
    PickMultiplierBonusGameWinViewEntity result;
    // Needs a reply whose errors list was sent and is empty, because the DTO is built with an
    // error already in it.
    if (const auto item = co_await service->PickItem(bonusGameId); item && item->errors.empty()) {
      result.IsSuccess = true;
      // The backend's amount is taken as it is and not multiplied here. With winAmount 600 and
      // multiplier 3, the reward is 600 coins and the 3 is only shown.
      result.Amount = item->winAmount;
      result.Multiplier = item->multiplier;
    }
    co_return result;
  }

 private:
  Ref<IPickMultiplierBonusGameService> service;
  Ref<INumberFormatter> numberFormatter;
};

class PickMultiplierBonusGameWinViewManager final
    : public PickWinViewManagerBase<PickMultiplierBonusWinView, PickMultiplierBonusGameWinViewEntity> {
 public:
  using PickWinViewManagerBase::PickWinViewManagerBase;

 private:
  void ShowResult(PickMultiplierBonusWinView& view, const PickMultiplierBonusGameWinViewEntity& result,
                  std::string amountText) const override {
    // A multiplier of 3 becomes "X3"; the amount text was already formatted by the base class.
    view.SetWinData(std::move(amountText), MultiplierText(result.Multiplier));
  }
};

class PickMultiplierBonusGameViewManager final : public IPickMultiplierBonusGameViewManager,
                                                 public PickViewManagerBase<PickMultiplierBonusGameView> {
 public:
  PickMultiplierBonusGameViewManager(Ref<IEventBus> eventBus, Ref<IPickMultiplierBonusGameManager> manager,
                                     Ref<IPickMultiplierBonusGameWinViewManager> winViewManager)
      : PickViewManagerBase(std::move(eventBus)),
        manager(std::move(manager)),
        winViewManager(std::move(winViewManager)) {}

 private:
  Task<> Play(std::string bonusGameId, CancellationToken token) override {
    pickableItemView = co_await OpenMainPopup(manager->GetViewEntity(bonusGameId), token);
    // The lambda copies the id and token but reaches the view through this, so it reads the field
    // as it is at the time of the click.
    pickableItemView->OnItemClick.Subscribe(this, [=, this](int index) {
      // WaitForEnd awaits currentPick after the popup has closed, so a late reply can still set
      // the reward.
      currentPick = FinishAfter(OnItemClickHandler(bonusGameId, index, token), pickableItemView);
    });
    co_await WaitForEnd(pickableItemView, token);
  }

  Task<> OnItemClickHandler(std::string bonusGameId, int index, CancellationToken token) {
    const auto result = co_await manager->PickItem(bonusGameId, index);
    if (!result.IsSuccess) co_return;
    // Recorded before the steps that show it, so that a failure in either of them cannot lose the
    // coins.
    currentCoinsReward = Make<CoinsReward>(result.Amount);
    // The popup may have gone while the request was out, so the handle is tested again. Awaiting
    // the call keeps the win popup from opening until the item has shown its multiplier.
    if (pickableItemView) co_await pickableItemView->SetWinData(result.Multiplier, index);
    co_await winViewManager->ShowWinPopupAndWait(result, token);
  }

  Ref<IPickMultiplierBonusGameManager> manager;
  Ref<IPickMultiplierBonusGameWinViewManager> winViewManager;
  // Shared by Play and the click handler, which needs it to show the multiplier on the item.
  Handle<PickMultiplierBonusGameView> pickableItemView;
};

}  // namespace

void PickMultiplierBonusGameInstaller::InstallBindings(Container& game) {
  game.Bind<IBonusGameLoader, BonusGameLoader>();
  game.Bind<IPickMultiplierBonusGameService, PickMultiplierBonusGameService>();
  game.Bind<IPickMultiplierBonusGameManager, PickMultiplierBonusGameManager>();
  game.Bind<IPickMultiplierBonusGameWinViewManager, PickMultiplierBonusGameWinViewManager>();
  // Resolved by the request handler, which knows the game through this interface and not by its
  // mechanic.
  game.Bind<IBonusGameViewManager, PickMultiplierBonusGameViewManager>();
  game.Bind<IPickMultiplierBonusGameViewManager, PickMultiplierBonusGameViewManager>();
}

}  // namespace bonusgames
