/*
 * Loads the assets of the daily bonus and runs its two views, the popup and the lobby button.
 * `ShowPopup` loads, formats and opens the round, then listens for the collect button; a click
 * collects through the manager and puts the new round into the same popup. A view can go away
 * while a task waits, so its handle is tested before the task goes on to update it.
 */
#include "bonuses/daily/daily_bonus_view_managers.h"

#include "platform/async/when_all.h"

namespace bonuses {

Task<Ref<SoundConfig>> DailyBonusLoader::LoadSoundConfig(CancellationToken token) {
  return LoadAsset<SoundConfig>("DailyBonusModule/SoundConfig", token);
}

Task<Ref<Template>> DailyBonusLoader::LoadPopupTemplate(CancellationToken token) {
  return LoadComponentFromAssetObject<DailyBonusPopupView>("DailyBonusModule/DailyBonusPopup", token);
}

Task<Ref<Template>> DailyBonusLoader::LoadButton(CancellationToken token) {
  return LoadComponentFromAssetObject<DailyBonusButtonView>("DailyBonusModule/DailyBonusLobbyButton", token);
}

DailyBonusViewManager::DailyBonusViewManager(Ref<IDailyBonusManager> manager, Ref<IDailyBonusLoader> viewLoader,
                                             Ref<IFXManager> fXManager, Ref<INumberFormatter> numberFormatter,
                                             Ref<ITopPanelViewManager> topPanelViewManager, Ref<IEventBus> eventBus)
    : ViewManagerPopupBase(std::move(eventBus)),
      manager(std::move(manager)),
      viewLoader(std::move(viewLoader)),
      fXManager(std::move(fXManager)),
      numberFormatter(std::move(numberFormatter)),
      topPanelViewManager(std::move(topPanelViewManager)) {}

Task<> DailyBonusViewManager::ShowPopup(CancellationToken token) {
  const PopupShowing showing = BeginShowing(token, viewLoader);
  // The three start together, so the popup waits for the slowest of them and not for their sum.
  const auto [round, sounds, popup] =
      co_await WhenAll(manager->GetDailyBonusViewEntity(), viewLoader->LoadSoundConfig(showing.Token()),
                       viewLoader->LoadPopupTemplate(showing.Token()));
  // If the showing was cancelled during the loads, it ends before any sound is added or a popup is
  // opened.
  if (showing.IsCancelled()) co_return;

  AddSounds(fXManager, sounds->fxClips);
  // Comes before the round is handed to the popup, so that the prizes already have their number
  // format when the view gets them.
  FormatPrizes(round);
  popupView = co_await OpenPopupView<DailyBonusPopupView, OpenPopupQueueRequest>(showing, popup, round);
  if (popupView) popupView->OnCollectButtonClick.Subscribe(this, &DailyBonusViewManager::HandleOnCollectButtonClick);
}

Task<> DailyBonusViewManager::HandleOnCollectButtonClick() {
  const ScopeExit holdBalance = topPanelViewManager->HoldBalance();  // the reply is stored before its coins count in
  const DailyBonusCollectViewEntity result = co_await manager->TryToCollect();
  // Comes before the test of the popup, so the coins are added even if the player has closed it.
  // Detached, so the popup's refresh does not wait for it.
  if (result.success) topPanelViewManager->AddCoinsAmount(result.rewards).Detach();
  if (!popupView) co_return;  // closed while the request was out
  // This round was built anew after the collect, with new reward objects, so the format set in
  // `ShowPopup` is not on them.
  FormatPrizes(result.dailyBonusViewEntity);
  popupView->SetData(result.dailyBonusViewEntity);
}

// The round can be const because its days hold references: the format is set on the rewards that
// they point to.
void DailyBonusViewManager::FormatPrizes(const DailyBonusViewEntity& round) const {
  for (const DayViewEntity& day : round.days) {
    for (const Ref<IReward>& prize : day.rewards) prize->SetFormat(numberFormatter);
  }
}

DailyBonusButtonViewManager::DailyBonusButtonViewManager(Ref<IDailyBonusLoader> viewLoader,
                                                         Ref<IDailyBonusButtonManager> manager,
                                                         Ref<IDailyBonusViewManager> dailyBonusViewManager)
    : viewLoader(std::move(viewLoader)),
      manager(std::move(manager)),
      dailyBonusViewManager(std::move(dailyBonusViewManager)) {}

Task<Handle<Node>> DailyBonusButtonViewManager::GetButton(CancellationToken token) {
  button = CreateEntrance<DailyBonusButtonView>(co_await viewLoader->LoadButton(BeginEntrance(token, viewLoader)));
  // Waits for the count, so that the button is handed over with its number already set.
  if (button) co_await RefreshButton();
  co_return token.IsCancelled() ? nullptr : &button->GetNode();
}

Task<> DailyBonusButtonViewManager::RefreshButton() {
  const DailyBonusButtonViewData data = co_await manager->GetButtonViewData();
  // Tested after the wait, as the button may be gone or the token cancelled by the time the count
  // arrives.
  if (button && !GetToken().IsCancelled()) button->SetNotificationAmount(data.NotificationsAmount);
}

}  // namespace bonuses
