/*
 * Loads, fills and opens the level-up popup, and closes it by itself if the player does not.
 * ShowPopup() holds the whole sequence: it reserves the bonus, loads the assets, builds the
 * entity, opens the view and waits for the close. The tap on the new slot leaves through the event
 * bus as a signal, so this code does not know who opens the slot.
 */
#include "bonuses/level_up/new_level_view_manager.h"

#include "bonuses/level_up/new_level_popup_view.h"
#include "platform/async/when_all.h"

namespace bonuses {

Task<Ref<Template>> NewLevelViewLoader::LoadPopupAsset(CancellationToken token) {
  return LoadComponentFromAssetObject<NewLevelPopupView>("NewLevelModule/NewLevelPopup", token);
}

Task<Ref<NewLevelPopupConfig>> NewLevelViewLoader::LoadPopupConfig(CancellationToken token) {
  return LoadAsset<NewLevelPopupConfig>("NewLevelModule/NewLevelPopupConfig", token);
}

Task<Ref<SoundConfig>> NewLevelViewLoader::LoadSoundConfig(CancellationToken token) {
  return LoadAsset<SoundConfig>("NewLevelModule/NewLevelModuleSoundConfig", token);
}

NewLevelPopupViewManager::NewLevelPopupViewManager(Ref<INewLevelViewLoader> loader,
                                                   Ref<INumberFormatter> numberFormatter, Ref<IFXManager> fXManager,
                                                   Ref<ITopPanelViewManager> topPanelViewManager,
                                                   Ref<IEventBus> eventBus)
    : ViewManagerPopupBase(std::move(eventBus)),
      loader(std::move(loader)),
      numberFormatter(std::move(numberFormatter)),
      fXManager(std::move(fXManager)),
      topPanelViewManager(std::move(topPanelViewManager)) {}

Task<> NewLevelPopupViewManager::ShowPopup(LevelUpEntity entity, CancellationToken sceneCancellationToken) {
  // Guards end in reverse order, so this one, taken first, ends last: the bonus is released after
  // the showing is over. It also covers both early returns below.
  const ScopeExit payOut = topPanelViewManager->AddCoinsLater(entity.Bonus);
  const PopupShowing showing = BeginShowing(sceneCancellationToken, loader);
  const CancellationToken& token = showing.Token();
  // The three loads run side by side, so the wait is that of the slowest and not the sum.
  const auto [popup, config, sounds] =
      co_await WhenAll(loader->LoadPopupAsset(token), loader->LoadPopupConfig(token), loader->LoadSoundConfig(token));
  // A cancelled load gives null, so this test must stay ahead of the first use of sounds and
  // config.
  if (showing.IsCancelled()) co_return;
  AddSounds(fXManager, sounds->fxClips);

  const Ref<IReward> reward = Make<CoinsReward>(entity.Bonus);
  // Set before the popup opens, since the view turns the reward into text once, in SetData().
  reward->SetFormat(numberFormatter);
  const NewLevelPopupViewEntity data{.Level = std::to_string(entity.Level),
                                     .Reward = reward,
                                     .BonusesIncreased = entity.BonusesIncreased,
                                     .NewMaxBet = numberFormatter->Format(entity.NewMaxBet),
                                     .NewSlotName = entity.NewSlotName,
                                     .NewSlotId = entity.NewSlotId,
                                     .NewSlotIcon = config->GetSpriteBySlotName(entity.NewSlotName)};
  const auto view = co_await OpenPopupView<NewLevelPopupView, OpenPopupQueueRequest>(showing, popup, data);
  if (!view) co_return;
  view->OnTryItClick.Subscribe(this, &NewLevelPopupViewManager::OpenSlot);
  // Detached, so that the countdown runs beside the wait for the close and either a button or the
  // delay can end the showing. It starts only here, after the view has opened, so time spent in
  // the queue does not shorten the 5 seconds.
  HideLater(view).Detach();
  co_await showing.Closed();
}

Task<> NewLevelPopupViewManager::HideLater(Handle<PopupViewBase> view) {
  // If the token is cancelled during the delay, the view is left alone.
  if (co_await UnlessCancelled(Delay(DELAY_BEFORE_AUTOCLOSE, GetToken()))) view->Hide();
}

void NewLevelPopupViewManager::OpenSlot(const std::string& name, const std::string& id) {
  eventBus->Fire(OnTryItButtonPressedSignal{.SlotName = name, .SlotId = id});
}

}  // namespace bonuses
