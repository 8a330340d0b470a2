#pragma once

#include "core/popups/popup_view_manager.h"
#include "core/sound/sound.h"
#include "core/support/support_worker.h"
#include "settings/settings_loader.h"

namespace settings {

class ISettingsViewManager : public virtual Object {
 public:
  /// Completes once the popup shows, on top of everything, or quietly when the token is cancelled.
  virtual Task<> ShowPopup(CancellationToken token) = 0;
};

/// What the popups of the lobby and of a slot have in common. A toggle takes effect at once.
class BaseSettingsViewManager : public ViewManagerPopupBase, public ISettingsViewManager {
 public:
  BaseSettingsViewManager(Ref<IMusicManager> musicManager, Ref<IFXManager> fXManager, Ref<IEventBus> eventBus,
                          Ref<ISettingsLoader> loader, Ref<ISupportWorker> supportWorker);

 protected:
  /// Opens and wires the popup. None if it did not open.
  template <class TView>
  Task<Handle<TView>> InitPopup(CancellationToken token);

 private:
  void SetMusicState(bool isOn);
  void SetFxState(bool isOn);
  void WriteToSupport();

  Ref<IMusicManager> musicManager;
  Ref<IFXManager> fXManager;
  Ref<ISettingsLoader> loader;
  Ref<ISupportWorker> supportWorker;
};

class LobbySettingsViewManager final : public BaseSettingsViewManager {
 public:
  using BaseSettingsViewManager::BaseSettingsViewManager;

  Task<> ShowPopup(CancellationToken token) override;
};

class SlotSettingsViewManager final : public BaseSettingsViewManager {
 public:
  using BaseSettingsViewManager::BaseSettingsViewManager;

  Task<> ShowPopup(CancellationToken token) override;
};

}  // namespace settings
