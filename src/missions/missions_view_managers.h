#pragma once

#include "core/assets/item_loader.h"
#include "core/panels/top_panel.h"
#include "core/popups/popup_view_manager.h"
#include "framework/numbers/number_formatter.h"
#include "missions/missions_views.h"

namespace missions {

using MissionItemViews = std::vector<Handle<MissionItemView>>;

class IMissionsViewLoader : public virtual ILoader {
 public:
  /// New rows, which `Dispose` destroys; none if the token is cancelled.
  virtual Task<MissionItemViews> LoadItems(size_t entitiesCount, CancellationToken token) = 0;
  virtual Task<Ref<Template>> LoadPopupAsset(CancellationToken token) = 0;
  virtual Task<Ref<Template>> LoadSuccessPopupTemplate(CancellationToken token) = 0;
  virtual Task<Ref<Template>> LoadButton(CancellationToken token) = 0;
};

class MissionsViewLoader final : public IMissionsViewLoader, public ItemLoaderBase {
 public:
  using ItemLoaderBase::ItemLoaderBase;

  Task<MissionItemViews> LoadItems(size_t entitiesCount, CancellationToken token) override;
  Task<Ref<Template>> LoadPopupAsset(CancellationToken token) override;
  Task<Ref<Template>> LoadSuccessPopupTemplate(CancellationToken token) override;
  Task<Ref<Template>> LoadButton(CancellationToken token) override;
};

class IMissionsSuccessViewManager : public virtual Object {
 public:
  /// For coins that have just been paid. Opens on top of any popup, and adds them to the top panel when it has gone.
  virtual Task<> ShowSuccessPaymentPopup(MissionsSuccessViewEntity entity, CancellationToken token) = 0;
};

class MissionsSuccessViewManager final : public ViewManagerPopupBase, public IMissionsSuccessViewManager {
 public:
  MissionsSuccessViewManager(Ref<IMissionsViewLoader> missionsViewLoader, Ref<IEventBus> eventBus,
                             Ref<ITopPanelViewManager> topPanelViewManager);

  Task<> ShowSuccessPaymentPopup(MissionsSuccessViewEntity entity, CancellationToken token) override;

 private:
  Ref<IMissionsViewLoader> missionsViewLoader;
  Ref<ITopPanelViewManager> topPanelViewManager;
};

/// The list of missions, and the collect. One controller may show the list again and again.
class IMissionsViewManager : public virtual Object {
 public:
  /// Completes once the popup is open, or will not open.
  virtual Task<> ShowPopup(CancellationToken token) = 0;
  /// For a slot. Gives the coins once their popup has closed; zero coins, with nothing shown, if none were paid.
  virtual Task<Ref<IReward>> TryToCollect() = 0;
  /// For the popup of the latest `ShowPopup`.
  virtual Task<> WaitForClose() = 0;
};

class MissionsViewManager final : public ViewManagerPopupBase, public IMissionsViewManager {
 public:
  MissionsViewManager(Ref<IMissionsManager> manager, Ref<IEventBus> eventBus,
                      Ref<IMissionsSuccessViewManager> successViewManager, Ref<IMissionsViewLoader> viewLoader,
                      Ref<INumberFormatter> numberFormatter, Ref<ITopPanelViewManager> topPanelViewManager);

  Task<> ShowPopup(CancellationToken token) override;
  Task<Ref<IReward>> TryToCollect() override;
  Task<> WaitForClose() override { return WaitForDeInitialize(); }

 private:
  /// Null if nothing was paid.
  Task<Ref<IReward>> CollectAndShow();
  Task<> HandleOnCollectClick();
  Task<> ReloadItems();

  /// These two throw `Cancelled` if the popup closes meanwhile. The first gives the end of the period that it shows.
  Task<uint64_t> ShowStoredMissions(CancellationToken token);
  Task<> UpdateItems(std::vector<MissionViewEntity> missionsEntities, CancellationToken token);

  Ref<IMissionsManager> manager;
  Ref<IMissionsSuccessViewManager> successViewManager;
  Ref<IMissionsViewLoader> viewLoader;
  Ref<INumberFormatter> numberFormatter;
  Ref<ITopPanelViewManager> topPanelViewManager;
  Handle<MissionsPopupView> popupView;
  MissionItemViews missionItemViews;
};

class IMissionButtonViewManager : public virtual Object {
 public:
  /// None if the token is cancelled.
  virtual Task<Handle<Node>> GetButton(CancellationToken token) = 0;
};

/// The lobby's button. Its badge and countdown are set when it is made, and whenever the list has closed.
class MissionButtonViewManager final : public EntranceViewManager, public IMissionButtonViewManager {
 public:
  MissionButtonViewManager(Ref<IMissionsViewLoader> viewLoader, Ref<IMissionsManager> manager,
                           Ref<IMissionsViewManager> viewManager);

  Task<Handle<Node>> GetButton(CancellationToken token) override;

 private:
  Task<> OpenPopup(CancellationToken token) override { return viewManager->ShowPopup(token); }
  Task<> WaitForClose() override { return viewManager->WaitForClose(); }
  Task<> RefreshButton() override;

  Ref<IMissionsViewLoader> viewLoader;
  Ref<IMissionsManager> manager;
  Ref<IMissionsViewManager> viewManager;
  Handle<MissionsButtonView> buttonView;
};

}  // namespace missions
