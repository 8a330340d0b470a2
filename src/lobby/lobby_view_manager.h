#pragma once

#include "core/controllers/view_manager.h"
#include "core/overlays/input_locker.h"
#include "core/panels/top_panel.h"
#include "lobby/data/lobby_manager.h"

namespace lobby {

/// One visit of the lobby. It lasts until another scene replaces the lobby's.
class ILobbyViewManager : public virtual Object {
 public:
  /// Completes once the lobby shows, or quietly when the token is cancelled. The row starts at the tile that is named
  /// as the screen being left, if there is one.
  virtual Task<> Show(std::string fromScreenName, CancellationToken token = {}) = 0;
};

class LobbyViewManager final : public ViewManagerBase, public ILobbyViewManager {
 public:
  LobbyViewManager(Ref<ILobbyManager> lobbyManager, Ref<IEventBus> eventBus, Ref<ILobbyViewLoader> lobbyViewLoader,
                   Ref<ITopPanelViewManager> topPanelViewManager,
                   Ref<IOverlayLockUIPopupViewManager> lockUIPopupViewManager, Ref<ISceneHelper> sceneHelper);

  Task<> Show(std::string fromScreenName, CancellationToken token) override;

 private:
  void DeInitialize() override;

  Task<LobbyViewEntity> BuildInitViewEntity();
  Task<LobbyButtonViewEntities> InitExternalButtons(LobbyViewData data);
  Task<LobbyButtonViewEntities> InitExternalBanners(LobbyViewData data);
  Task<LobbyExternalUIViewEntity> InitExternalUI();

  /// Asks for all the objects at once, and gives them in the order of the answers. An entry whose module has none gets
  /// a copy of `standIn`, or is left out if that is null.
  Task<LobbyButtonViewEntities> GatherObjects(std::vector<LobbyButtonViewData> entries, Ref<Template> standIn);
  Task<> GatherObject(LobbyButtonViewData entry, Ref<Template> standIn, Ref<LobbyButtonViewEntities> gathered);

  void SetupMachineButtons(const std::vector<LobbyMachineButtonEntity>& tiles, const std::string& fromScreenName);
  void OnMachineButtonClickHandler(const std::string& name, const std::string& id);
  Task<> OnButtonClickHandler(LobbyButtonTypes type);

  void RefreshWrapper() { Refresh().Detach(); }
  Task<> Refresh();
  Task<LobbyViewEntity> BuildRefreshViewEntity();

  Ref<ILobbyManager> lobbyManager;
  Ref<IEventBus> eventBus;
  Ref<ILobbyViewLoader> lobbyViewLoader;
  Ref<ITopPanelViewManager> topPanelViewManager;
  Ref<IOverlayLockUIPopupViewManager> lockUIPopupViewManager;
  Ref<ISceneHelper> sceneHelper;

  Handle<ILobbyView> lobbyView;
  MachineButtonViews LobbyMachineButtonViews;
};

}  // namespace lobby
