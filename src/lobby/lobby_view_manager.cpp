/*
 * Runs one visit to the lobby: it loads the tiles, the scene and the view, asks other modules for
 * buttons, banners and a look, then fills the view and connects its events. A single token governs
 * the visit. It is checked again after waits, because a cancelled load gives nothing to work with
 * and the view may be gone. Later refreshes pass only the plain data, so the objects, background
 * and music of the first build stay.
 */
#include "lobby/lobby_view_manager.h"

#include <algorithm>

#include "platform/async/when_all.h"

namespace lobby {
namespace {

constexpr char kScreenName[] = "lobby";

}  // namespace

LobbyViewManager::LobbyViewManager(Ref<ILobbyManager> lobbyManager, Ref<IEventBus> eventBus,
                                   Ref<ILobbyViewLoader> lobbyViewLoader, Ref<ITopPanelViewManager> topPanelViewManager,
                                   Ref<IOverlayLockUIPopupViewManager> lockUIPopupViewManager,
                                   Ref<ISceneHelper> sceneHelper)
    : lobbyManager(std::move(lobbyManager)),
      eventBus(std::move(eventBus)),
      lobbyViewLoader(std::move(lobbyViewLoader)),
      topPanelViewManager(std::move(topPanelViewManager)),
      lockUIPopupViewManager(std::move(lockUIPopupViewManager)),
      sceneHelper(std::move(sceneHelper)) {}

Task<> LobbyViewManager::Show(std::string fromScreenName, CancellationToken token) {
  AddToDisposables([this] { lobbyViewLoader->Dispose(); });
  AddToDisposables([this] { lobbyManager->Dispose(); });
  const CancellationSource viewTokenSource;
  const CancellationToken screenToken = RegisterToken({token, viewTokenSource.Token()});
  // Holds the source by value, because the view calls this when it hides, long after the locals of
  // Show are gone.
  const auto endVisit = [viewTokenSource] { viewTokenSource.Cancel(); };
  // Until it is dismissed at the end, every way out, be it an early return or an exception,
  // cancels the visit.
  ScopeExit endUnlessShown(endVisit);

  // The tiles come before the scene: their number decides how many tile views to create, and a
  // failure here still leaves the old scene standing.
  const auto tiles = co_await lobbyManager->GetLobbyMachineEntities(screenToken);
  if (screenToken.IsCancelled()) co_return;
  co_await lobbyViewLoader->LoadScene(screenToken);

  const auto [view, tileViews, sounds, panelShown] = co_await WhenAll(
      lobbyViewLoader->LoadLobbyView(screenToken), lobbyViewLoader->LoadMachineButton(tiles.size(), screenToken),
      lobbyViewLoader->LoadSoundConfig(screenToken),
      topPanelViewManager->ShowPanel(TopPanelSourceType::Lobby, kScreenName, screenToken));
  // Has to stand before the first use of the view and the sounds, which are null after a cancelled
  // load.
  if (screenToken.IsCancelled()) co_return;
  // Subscribed before the next wait, so that a view hidden while the entity is being built ends
  // the visit at the check below.
  view->OnHided.Subscribe(endVisit);

  LobbyViewEntity entity = co_await BuildInitViewEntity();
  if (screenToken.IsCancelled()) co_return;
  // Another module's music wins; the lobby's first clip only fills the gap.
  if (!entity.Music && !sounds->musicClips.empty()) entity.Music = sounds->musicClips.front();

  // No wait follows, so the rest of the setup runs through without the visit ending in between.
  lobbyView = view;
  LobbyMachineButtonViews = tileViews;
  lobbyView->SetViewEntity(entity);
  eventBus->Subscribe<OnRefreshLobbySignal>(this, &LobbyViewManager::RefreshWrapper);
  SetupMachineButtons(tiles, fromScreenName);
  lobbyView->OnButtonClickEvent.Subscribe(this, &LobbyViewManager::OnButtonClickHandler);
  endUnlessShown.Dismiss();
}

void LobbyViewManager::DeInitialize() {
  ViewManagerBase::DeInitialize();
  // Show sets the view before it subscribes, so a visit that ended earlier has no subscription to
  // remove.
  if (lobbyView) eventBus->Unsubscribe<OnRefreshLobbySignal>(this, &LobbyViewManager::RefreshWrapper);
  lockUIPopupViewManager->UnlockUI();
}

Task<LobbyViewEntity> LobbyViewManager::BuildInitViewEntity() {
  const LobbyViewData data = co_await lobbyManager->GetLobbyViewData();
  const LobbyButtonViewEntities buttons = co_await InitExternalButtons(data);
  const LobbyButtonViewEntities banners = co_await InitExternalBanners(data);
  const LobbyExternalUIViewEntity look = co_await InitExternalUI();
  co_return {data, buttons, banners, look.externalBackground, look.externalMusic};
}

Task<LobbyButtonViewEntities> LobbyViewManager::InitExternalButtons(LobbyViewData data) {
  const Ref<Template> dummy = co_await lobbyViewLoader->LoadDummyButton(GetToken());
  std::vector<LobbyButtonViewData> entries;
  for (const auto& [index, entry] : data.LobbyButtonViewData) entries.push_back(entry);
  co_return co_await GatherObjects(entries, dummy);
}

Task<LobbyButtonViewEntities> LobbyViewManager::InitExternalBanners(LobbyViewData data) {
  return GatherObjects(std::move(data.LobbyBannersViewData), nullptr);
}

Task<LobbyExternalUIViewEntity> LobbyViewManager::InitExternalUI() {
  const auto response = co_await eventBus->FireAsync(GetExternalLobbyUIRequest{.ct = GetToken()});
  co_return {response.externalBackground, response.externalMusic};
}

Task<LobbyButtonViewEntities> LobbyViewManager::GatherObjects(std::vector<LobbyButtonViewData> entries,
                                                              Ref<Template> standIn) {
  // Shared through a Ref, so that each answer's coroutine keeps the list alive by itself.
  const auto gathered = Make<LobbyButtonViewEntities>();
  std::vector<Task<>> answers;
  for (const LobbyButtonViewData& entry : entries) answers.push_back(GatherObject(entry, standIn, gathered));
  co_await WhenAll(answers);
  co_return *gathered;
}

Task<> LobbyViewManager::GatherObject(LobbyButtonViewData entry, Ref<Template> standIn,
                                      Ref<LobbyButtonViewEntities> gathered) {
  auto [object] = co_await eventBus->FireAsyncLite(
      GetExternalButtonRequest{.CancellationToken = GetToken(), .ButtonId = entry.buttonId});
  if (GetToken().IsCancelled()) co_return;
  if (!object && standIn) object = Instantiate(standIn, sceneHelper->RootObjectInstance());
  // The entry travels with its object, since the position in the list follows the answers and no
  // longer tells the placeholder.
  if (object) gathered->push_back({entry, object});
}

void LobbyViewManager::SetupMachineButtons(const std::vector<LobbyMachineButtonEntity>& tiles,
                                           const std::string& fromScreenName) {
  // Tiles and views are paired by index, which relies on Show having requested exactly as many
  // views as there are tiles.
  for (size_t index = 0; index < tiles.size(); ++index) {
    const Handle<ILobbyMachineButtonView>& tileView = LobbyMachineButtonViews[index];
    tileView->GetObject().SetParent(lobbyView->MachineButtonsParent());
    tileView->SetEntity(tiles[index]);
    tileView->OnClick.Subscribe(this, &LobbyViewManager::OnMachineButtonClickHandler);
  }
  // Coming back from the game on the third tile gives 2; a name that no tile bears gives 0, the
  // start of the row.
  const auto left = std::ranges::find(tiles, fromScreenName, &LobbyMachineButtonEntity::Name);
  lobbyView->UpdateScrollView(left == tiles.end() ? 0 : static_cast<int>(left - tiles.begin()));
}

void LobbyViewManager::OnMachineButtonClickHandler(const std::string& name, const std::string& id) {
  eventBus->Fire(OnLobbyMachineButtonPressedSignal{.SlotName = name, .SlotId = id});
  // Held while the slot loads: the end of the visit releases it, and so does any popup.
  lockUIPopupViewManager->LockUI(GetToken());
}

Task<> LobbyViewManager::OnButtonClickHandler(LobbyButtonTypes type) {
  // Bound to the scope, so the lock is released when the request completes and also when it
  // throws.
  const ScopeExit lock = lockUIPopupViewManager->LockUIScoped(GetToken());
  co_await eventBus->FireAsync(LobbyButtonPressedRequest{.ButtonType = type});
  // The tap has disabled the hourly button, and a failed collect changes no data that would bring a refresh.
  if (type == LobbyButtonTypes::TimeBonus) RefreshWrapper();
}

Task<> LobbyViewManager::Refresh() {
  const LobbyViewEntity entity = co_await BuildRefreshViewEntity();
  // The visit may have ended while the data was being fetched, and then the view must not be
  // touched.
  if (!GetToken().IsCancelled()) lobbyView->SetViewEntity(entity);
}

Task<LobbyViewEntity> LobbyViewManager::BuildRefreshViewEntity() {
  co_return {.RawViewData = co_await lobbyManager->GetLobbyViewData()};
}

}  // namespace lobby
