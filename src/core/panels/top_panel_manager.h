#pragma once

#include <optional>

#include "core/assets/loader.h"
#include "core/controllers/view_manager.h"
#include "core/overlays/input_locker.h"
#include "core/panels/top_panel.h"
#include "core/panels/top_panel_view.h"
#include "core/records/user_data.h"
#include "core/storage/session_storage.h"

namespace core {

class ITopPanelLoader : public virtual ILoader {
 public:
  /// Creates the panel in the scene. None if the token is cancelled.
  virtual Task<Handle<ITopPanelView>> LoadPanel(CancellationToken token) = 0;
};

class TopPanelLoader final : public ITopPanelLoader, public LoaderBase {
 public:
  using LoaderBase::LoaderBase;

  Task<Handle<ITopPanelView>> LoadPanel(CancellationToken token) override;
};

class TopPanelViewManager final : public ViewManagerBase, public ITopPanelViewManager {
 public:
  TopPanelViewManager(Ref<ITopPanelLoader> loader, Ref<ISessionStorage<UserDataDto>> backendUserDataStorage,
                      Ref<INumberFormatter> numberFormatter, Ref<IEventBus> eventBus,
                      Ref<IOverlayLockUIPopupViewManager> lockUIPopupViewManager, Ref<SceneTree> sceneTree);

  Task<> ShowPanel(TopPanelSourceType sourceType, std::string screenName, CancellationToken token) override;
  void SetLevelProgress(const std::string& level, float progress, bool isNewLevel) override;
  Task<> AddCoinsAmount(uint64_t coinsToAdd) override;
  Task<> AddCoinsAmount(const Ref<IReward>& rewardToAdd) override;
  Task<> AddCoinsAmount(const Rewards& rewardsToAdd) override;
  ScopeExit AddCoinsLater(uint64_t coinsToAdd) override;
  ScopeExit HoldBalance() override;
  void RemoveCoinsAmount(uint64_t coinsToRemove) override;
  void SetDailyCoinsAnimator(bool isActive, uint64_t availableAt) override;
  void UpdatePiggyBankProgress(float progress) override;

 private:
  Handle<ITopPanelView> View();
  void InitView(ITopPanelView& panel, TopPanelSourceType sourceType);
  Task<> OnButtonPressed(TopPanelButtonTypes buttonType);
  void OnStorageChanged(const OnSessionStorageChangedSignal& signal);
  /// The panel that this controller has shown meets the stored balance, if it is calm.
  void MeetStoredBalance();

  Ref<ITopPanelLoader> loader;
  Ref<ISessionStorage<UserDataDto>> backendUserDataStorage;
  Ref<INumberFormatter> numberFormatter;
  Ref<IEventBus> eventBus;
  Ref<IOverlayLockUIPopupViewManager> lockUIPopupViewManager;
  Ref<SceneTree> sceneTree;
  std::optional<Handle<ITopPanelView>> view;  // unset until a panel has been shown or found
  std::string screenName;
};

}  // namespace core
