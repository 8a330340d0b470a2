/*
 * Runs the mission list, the success popup and the lobby button. Collecting from a row and
 * collecting for a slot share `CollectAndShow`; redrawing after a collect and after an expired
 * countdown share `ShowStoredMissions`. `popupView` and `missionItemViews` belong to the latest
 * `ShowPopup`, and rows are reused while it is open. The popup or button can go away during an
 * await, so tokens and handles are checked again before the views are touched.
 */
#include "missions/missions_view_managers.h"

#include <algorithm>

namespace missions {

Task<MissionItemViews> MissionsViewLoader::LoadItems(size_t entitiesCount, CancellationToken token) {
  return CreateItems<MissionItemView>("MissionsModule/MissionItemView", entitiesCount, token);
}

Task<Ref<Template>> MissionsViewLoader::LoadPopupAsset(CancellationToken token) {
  return LoadComponentFromAssetObject<MissionsPopupView>("MissionsModule/MissionsPopup", token);
}

Task<Ref<Template>> MissionsViewLoader::LoadSuccessPopupTemplate(CancellationToken token) {
  return LoadComponentFromAssetObject<MissionsSuccessCollectPopup>("MissionsModule/MissionsSuccessCollectPopup", token);
}

Task<Ref<Template>> MissionsViewLoader::LoadButton(CancellationToken token) {
  return LoadComponentFromAssetObject<MissionsButtonView>("MissionsModule/MissionsLobbyButton", token);
}

MissionsSuccessViewManager::MissionsSuccessViewManager(Ref<IMissionsViewLoader> missionsViewLoader,
                                                       Ref<IEventBus> eventBus,
                                                       Ref<ITopPanelViewManager> topPanelViewManager)
    : ViewManagerPopupBase(std::move(eventBus)),
      missionsViewLoader(std::move(missionsViewLoader)),
      topPanelViewManager(std::move(topPanelViewManager)) {}

Task<> MissionsSuccessViewManager::ShowSuccessPaymentPopup(MissionsSuccessViewEntity entity, CancellationToken token) {
  // Declared before `showing`, so it is destroyed after it: the coins reach the top panel once the
  // showing is over, also if this coroutine ends early.
  const ScopeExit payment = topPanelViewManager->AddCoinsLater(entity.reward->Amount());

  const PopupShowing showing = BeginShowing(token, missionsViewLoader);
  const Ref<Template> popup = co_await missionsViewLoader->LoadSuccessPopupTemplate(showing.Token());
  // The forced request lets this popup open above the mission list, where the collect may have
  // started. The list itself uses the queue request.
  co_await OpenPopupView<MissionsSuccessCollectPopup, OpenPopupForceRequest>(showing, popup, entity);
  co_await showing.Closed();
}

MissionsViewManager::MissionsViewManager(Ref<IMissionsManager> manager, Ref<IEventBus> eventBus,
                                         Ref<IMissionsSuccessViewManager> successViewManager,
                                         Ref<IMissionsViewLoader> viewLoader, Ref<INumberFormatter> numberFormatter,
                                         Ref<ITopPanelViewManager> topPanelViewManager)
    : ViewManagerPopupBase(std::move(eventBus)),
      manager(std::move(manager)),
      successViewManager(std::move(successViewManager)),
      viewLoader(std::move(viewLoader)),
      numberFormatter(std::move(numberFormatter)),
      topPanelViewManager(std::move(topPanelViewManager)) {}

Task<> MissionsViewManager::ShowPopup(CancellationToken token) {
  // Forgets the previous showing first. With `popupView` null, `UpdateItems` does not try to add
  // rows to an old popup, and with no rows left it loads a full new set.
  popupView = nullptr;
  missionItemViews.clear();
  const PopupShowing showing = BeginShowing(token, viewLoader);
  const MissionsViewEntity period = co_await manager->GetMissionsViewEntity();
  if (showing.IsCancelled()) co_return;

  const Task<Ref<Template>> popupLoad = viewLoader->LoadPopupAsset(showing.Token());
  // `UpdateItems` throws when cancelled. Here that only means the popup will not open, so it
  // becomes an ordinary return.
  if (!co_await UnlessCancelled(UpdateItems(period.missions, showing.Token()))) co_return;
  const Ref<Template> popup = co_await popupLoad;

  MissionsPopupViewEntity entity{.EndAt = period.endAt, .IsAllCompleted = period.IsAllCompleted()};
  // The rows exist before the popup does, so they are handed over in its entity. Rows loaded later
  // go in through `AddItem`.
  for (const auto& item : missionItemViews) entity.ItemTransforms.emplace_back(&item->GetNode());
  popupView = co_await OpenPopupView<MissionsPopupView, OpenPopupQueueRequest>(showing, popup, entity);
  // `popupView` is null if the popup did not open.
  if (popupView) popupView->OnCountingEnd.Subscribe(this, &MissionsViewManager::ReloadItems);
}

Task<Ref<IReward>> MissionsViewManager::TryToCollect() {
  const Ref<IReward> reward = co_await CollectAndShow();
  // Replaces null with zero coins, so a caller can use the reward without a check.
  co_return reward ? reward : Make<CoinsReward>(0);
}

Task<Ref<IReward>> MissionsViewManager::CollectAndShow() {
  // Kept until this coroutine ends. It therefore covers the request and overlaps the success
  // popup's own `AddCoinsLater`, leaving no gap in which the balance could show the coins early.
  const ScopeExit holdBalance = topPanelViewManager->HoldBalance();  // until the success popup holds the reward
  const MissionsSuccessViewEntity result = co_await manager->TryToCollect();
  if (!result.isSuccess) co_return nullptr;
  // The manager makes rewards without a format, so it has to be set before the popup shows them.
  result.reward->SetFormat(numberFormatter);
  co_await successViewManager->ShowSuccessPaymentPopup(result, {});
  co_return result.reward;
}

Task<> MissionsViewManager::HandleOnCollectClick() {
  // The list may have been closed and opened again by then, with the collected mission still in it.
  if (co_await CollectAndShow() && popupView) co_await ShowStoredMissions(GetToken());
}

// Runs when the countdown ends. If the popup closes during the reload, `ShowStoredMissions` throws
// and the timer is not touched. If the stored end has passed already, the restarted countdown
// leads back here.
Task<> MissionsViewManager::ReloadItems() {
  const uint64_t endAt = co_await ShowStoredMissions(GetToken());
  popupView->UpdateTimer(endAt);
}

Task<uint64_t> MissionsViewManager::ShowStoredMissions(CancellationToken token) {
  const MissionsViewEntity period = co_await manager->GetMissionsViewEntity();
  // Checked before the rows are touched, as the popup may have closed while the record was read.
  token.ThrowIfCancelled();
  co_await UpdateItems(period.missions, token);
  popupView->SetIsAllCompleted(period.IsAllCompleted());
  co_return period.endAt;
}

// Fits the rows to the missions, loading only what is lacking: with 3 rows and 5 missions it loads
// 2; with 5 rows and 3 missions it loads none and hides the last two. The list is taken by value
// because its titles are changed below and it must outlive the awaits.
Task<> MissionsViewManager::UpdateItems(std::vector<MissionViewEntity> missionsEntities, CancellationToken token) {
  if (missionItemViews.size() < missionsEntities.size()) {
    const MissionItemViews added =
        co_await viewLoader->LoadItems(missionsEntities.size() - missionItemViews.size(), token);
    for (const auto& item : added) {
      // Subscribed once, when the row is loaded; reused rows keep their subscription.
      item->OnCollectButtonClick.Subscribe(this, &MissionsViewManager::HandleOnCollectClick);
      if (popupView) popupView->AddItem(item->GetNode());
      missionItemViews.push_back(item);
    }
  }
  // A cancelled load gives no rows. Without this throw, the last loop would index past the end of
  // `missionItemViews`.
  token.ThrowIfCancelled();

  for (size_t i = 0; i < missionItemViews.size(); ++i) {
    missionItemViews[i]->GetNode().SetActive(i < missionsEntities.size());
  }
  for (size_t i = 0; MissionViewEntity & mission : missionsEntities) {
    mission.reward->SetFormat(numberFormatter);
    // A title marks its line breaks with '|'.
    std::ranges::replace(mission.title, '|', '\n');
    missionItemViews[i]->SetData(mission, i);
    ++i;
  }
}

MissionButtonViewManager::MissionButtonViewManager(Ref<IMissionsViewLoader> viewLoader, Ref<IMissionsManager> manager,
                                                   Ref<IMissionsViewManager> viewManager)
    : viewLoader(std::move(viewLoader)), manager(std::move(manager)), viewManager(std::move(viewManager)) {}

Task<Handle<Node>> MissionButtonViewManager::GetButton(CancellationToken token) {
  const CancellationToken buttonToken = BeginEntrance(token, viewLoader);
  buttonView = CreateEntrance<MissionsButtonView>(co_await viewLoader->LoadButton(buttonToken));
  // The badge and countdown are filled in before the button is handed over, so it does not appear
  // with empty data.
  co_await RefreshButton();
  co_return buttonToken.IsCancelled() ? nullptr : &buttonView->GetNode();
}

Task<> MissionButtonViewManager::RefreshButton() {
  const MissionsButtonViewEntity entity = co_await manager->GetButtonViewData();
  // The button may have gone, or its token been cancelled, while the data was read; the result is
  // then dropped.
  if (buttonView && !GetToken().IsCancelled()) buttonView->SetViewEntity(entity);
}

}  // namespace missions
