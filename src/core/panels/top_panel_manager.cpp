#include "core/panels/top_panel_manager.h"

#include "platform/scene/scene_tree.h"
#include "platform/text/format.h"

namespace core {

Task<Handle<ITopPanelView>> TopPanelLoader::LoadPanel(CancellationToken token) {
  const auto panel = co_await LoadAsset<Template>("TopPanelModule/TopPanel", token);
  co_return panel ? sceneObjectHelper->InstantiateObjectWithComponentInScene<ITopPanelView>(panel) : nullptr;
}

TopPanelViewManager::TopPanelViewManager(Ref<ITopPanelLoader> loader,
                                         Ref<ISessionStorage<UserDataDto>> backendUserDataStorage,
                                         Ref<INumberFormatter> numberFormatter, Ref<IEventBus> eventBus,
                                         Ref<IOverlayLockUIPopupViewManager> lockUIPopupViewManager,
                                         Ref<SceneTree> sceneTree)
    : loader(std::move(loader)),
      backendUserDataStorage(std::move(backendUserDataStorage)),
      numberFormatter(std::move(numberFormatter)),
      eventBus(std::move(eventBus)),
      lockUIPopupViewManager(std::move(lockUIPopupViewManager)),
      sceneTree(std::move(sceneTree)) {}

Task<> TopPanelViewManager::ShowPanel(TopPanelSourceType sourceType, std::string name, CancellationToken token) {
  AddToDisposables([this] { loader->Dispose(); });
  const CancellationToken panelToken = RegisterToken({token});
  screenName = std::move(name);

  const Handle<ITopPanelView> panel = co_await loader->LoadPanel(panelToken);
  view = panel;
  if (panelToken.IsCancelled()) co_return;
  InitView(*panel, sourceType);
  eventBus->Subscribe<OnSessionStorageChangedSignal>(this, &TopPanelViewManager::OnStorageChanged);
  AddToDisposables(
      [this] { eventBus->Unsubscribe<OnSessionStorageChangedSignal>(this, &TopPanelViewManager::OnStorageChanged); });

  const auto external = co_await eventBus->FireAsync(GetExternalUIForTopPanelRequest{});
  if (panel) panel->SetExternalUI(external.InstantiatedObjects);
}

void TopPanelViewManager::InitView(ITopPanelView& panel, TopPanelSourceType sourceType) {
  const auto user = backendUserDataStorage->DataOrEmpty();
  panel.Init(Format("LEVEL {0}", user->level.level), Fraction(user->level.levelXp, user->level.nextLevelXp),
             user->balances.coin.value, Fraction(user->piggyBank.amount, user->piggyBank.maxPiggyBank), numberFormatter,
             sourceType == TopPanelSourceType::Slot);
  panel.SetDailyCoinsAnimator(user->freeCoins.daily.isAvailable, user->freeCoins.daily.availableAt);
  panel.OnButtonClickEvent.Subscribe(this, &TopPanelViewManager::OnButtonPressed);
  panel.OnCalm.Subscribe(this, &TopPanelViewManager::MeetStoredBalance);
}

void TopPanelViewManager::OnStorageChanged(const OnSessionStorageChangedSignal& signal) {
  if (signal.Holds<UserDataDto>()) MeetStoredBalance();
}

void TopPanelViewManager::MeetStoredBalance() {
  const auto panel = view.value_or(nullptr);
  const auto stored = backendUserDataStorage->Data();
  if (panel && stored) panel->MeetBalance(stored->balances.coin.value);
}

Task<> TopPanelViewManager::OnButtonPressed(TopPanelButtonTypes buttonType) {
  const ScopeExit lock = lockUIPopupViewManager->LockUIScoped(GetToken());
  co_await eventBus->FireAsync(TopPanelButtonPressedRequest{.ButtonType = buttonType, .ScreenName = screenName});
}

void TopPanelViewManager::SetLevelProgress(const std::string& level, float progress, bool isNewLevel) {
  if (const auto panel = View()) panel->UpdateLevelProgress(level, progress, isNewLevel);
}

Task<> TopPanelViewManager::AddCoinsAmount(uint64_t coinsToAdd) {
  // A panel that goes with its scene ends the count-up, not the caller's flow.
  if (const auto panel = View()) co_await UnlessCancelled(panel->AddCoinsAmount(coinsToAdd));
}

Task<> TopPanelViewManager::AddCoinsAmount(const Ref<IReward>& rewardToAdd) {
  return AddCoinsAmount(Rewards{rewardToAdd});
}

Task<> TopPanelViewManager::AddCoinsAmount(const Rewards& rewardsToAdd) {
  return AddCoinsAmount(SumCoins(rewardsToAdd));
}

ScopeExit TopPanelViewManager::AddCoinsLater(uint64_t coinsToAdd) {
  // Not `View`: a controller that has paid before may have been left behind with an earlier scene's panel.
  const auto panel = sceneTree->FindComponent<ITopPanelView>();
  if (panel) panel->Hold();
  return ScopeExit([panel, coinsToAdd] {
    if (!panel) return;
    panel->AddCoinsAmount(coinsToAdd).Detach();
    panel->Release();  // after the count-up has begun, which the panel then waits for
  });
}

ScopeExit TopPanelViewManager::HoldBalance() {
  const auto panel = sceneTree->FindComponent<ITopPanelView>();
  if (panel) panel->Hold();
  return ScopeExit([panel] {
    if (panel) panel->Release();
  });
}

void TopPanelViewManager::RemoveCoinsAmount(uint64_t coinsToRemove) {
  if (const auto panel = View()) panel->RemoveCoinsAmount(coinsToRemove);
}

void TopPanelViewManager::SetDailyCoinsAnimator(bool isActive, uint64_t availableAt) {
  if (const auto panel = View()) panel->SetDailyCoinsAnimator(isActive, availableAt);
}

void TopPanelViewManager::UpdatePiggyBankProgress(float progress) {
  if (const auto panel = View()) panel->UpdatePiggyBankProgress(progress);
}

Handle<ITopPanelView> TopPanelViewManager::View() {
  if (!view) {
    if (const auto onScreen = sceneTree->FindComponent<ITopPanelView>()) view = onScreen;
  }
  return view.value_or(nullptr);
}

}  // namespace core
