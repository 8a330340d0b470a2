/*
 * Opens the settings popup and carries out what the player does in it. InitPopup loads the
 * template, passes in the current sound states and connects the events that both variants share;
 * the slot variant adds the pay table. A toggle goes straight to the music or effects manager, so
 * there is nothing left to apply on closing.
 */
#include "settings/settings_view_manager.h"

#include "contracts/settings/messages.h"
#include "settings/settings_popup.h"

namespace settings {
namespace {

// It is the stored state that changes, not a copy: that is what gets saved.
void Switch(ISoundManager& manager, bool isOn) {
  SoundState& state = manager.GetCurrentState();
  state.Enabled = isOn;
  manager.ChangeState(state);
}

}  // namespace

BaseSettingsViewManager::BaseSettingsViewManager(Ref<IMusicManager> musicManager, Ref<IFXManager> fXManager,
                                                 Ref<IEventBus> eventBus, Ref<ISettingsLoader> loader,
                                                 Ref<ISupportWorker> supportWorker)
    : ViewManagerPopupBase(std::move(eventBus)),
      musicManager(std::move(musicManager)),
      fXManager(std::move(fXManager)),
      loader(std::move(loader)),
      supportWorker(std::move(supportWorker)) {}

// The body can stay in this file because the calls that instantiate it are here too. A call from
// another source file would not link on its own.
template <class TView>
Task<Handle<TView>> BaseSettingsViewManager::InitPopup(CancellationToken token) {
  const PopupShowing showing = BeginShowing(token, loader);
  const Ref<Template> popup = co_await loader->LoadPopupAsset<TView>(showing.Token());
  // Read after the template has loaded, so a change made during that wait still shows.
  const SettingsPopupViewEntity entity{.MusicState = musicManager->GetCurrentState().Enabled,
                                       .FxState = fXManager->GetCurrentState().Enabled};
  const Handle<TView> view = co_await OpenPopupView<TView, OpenPopupForceRequest>(showing, popup, entity);
  // Null when the popup did not open; callers must check before they subscribe to more.
  if (!view) co_return nullptr;

  view->OnSupportButtonClicked.Subscribe(this, &BaseSettingsViewManager::WriteToSupport);
  view->MusicStateChanged.Subscribe(this, &BaseSettingsViewManager::SetMusicState);
  view->FxStateChanged.Subscribe(this, &BaseSettingsViewManager::SetFxState);
  // Returned while the popup is still open: nothing here waits for it to close, so ShowPopup
  // completes early as well.
  co_return view;
}

void BaseSettingsViewManager::SetMusicState(bool isOn) {
  Switch(*musicManager, isOn);
}

void BaseSettingsViewManager::SetFxState(bool isOn) {
  Switch(*fXManager, isOn);
}

void BaseSettingsViewManager::WriteToSupport() {
  supportWorker->SendMailToSupport({.IntroMessage = "PASTE YOUR REQUEST HERE"});
}

Task<> LobbySettingsViewManager::ShowPopup(CancellationToken token) {
  co_await InitPopup<LobbySettingsPopup>(token);
}

Task<> SlotSettingsViewManager::ShowPopup(CancellationToken token) {
  const Handle<SlotSettingsPopup> view = co_await InitPopup<SlotSettingsPopup>(token);
  // The pay table belongs to the slot, so the click is just passed on as a signal.
  if (view) view->PaytableButtonClicked.Subscribe(this, [this] { eventBus->Fire(OnPaytableButtonClickedSignal{}); });
}

}  // namespace settings
