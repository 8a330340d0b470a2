#include "puzzle/entries/lobby_entries.h"

namespace puzzle {

void PuzzlesButtonView::OnCreated() {
  GetNode().GetComponent<ui::Button>()->onClick.Subscribe(this, [this] { OnClick(); });
}

void PuzzlesButtonView::SetViewEntity(const PuzzleButtonEntity& entity) {
  timer->StartCounting(entity.endAt);
  icon->SetSprite(entity.iconSprite);
  icon->SetNativeSize();
  timerImage->SetSprite(entity.timerSprite);
}

void PuzzleBannerView::SetViewEntity(const PuzzleBannerViewEntity& entity) {
  if (entity.backgroundSprite) background->SetSprite(entity.backgroundSprite);
}

BoardEntryViewManager::BoardEntryViewManager(Ref<PuzzleLoader> viewLoader, Ref<IMinigamesService> service,
                                             Ref<IPuzzleMainPopupViewManager> viewManager,
                                             Ref<IOverlayLockUIPopupViewManager> overlayLockUIPopupViewManager,
                                             Ref<IAppDebugProvider> appDebugProvider)
    : viewLoader(std::move(viewLoader)),
      service(std::move(service)),
      viewManager(std::move(viewManager)),
      overlayLockUIPopupViewManager(std::move(overlayLockUIPopupViewManager)),
      appDebugProvider(std::move(appDebugProvider)) {}

CancellationToken BoardEntryViewManager::Begin(const CancellationToken& requestToken) {
  AddToDisposables([this] { viewLoader->Dispose(); });
  return RegisterToken({requestToken});
}

Task<> BoardEntryViewManager::VisitBoard() {
  ScopeExit lock = overlayLockUIPopupViewManager->LockUIScoped(GetToken());
  co_await viewManager->ShowMainPopup(GetToken());
  lock.Run();
  co_await viewManager->WaitForClose();
}

Task<Handle<Node>> PuzzleButtonViewManager::GetButton(CancellationToken requestToken) {
  const CancellationToken token = Begin(requestToken);
  const SpriteSlots slots{{AssetKeys::PuzzleButtonAssetKey, &entity.iconSprite},
                          {AssetKeys::PuzzleButtonTimerKey, &entity.timerSprite}};
  const auto [source, loaded] = co_await WhenAll(viewLoader->LoadTemplate("PuzzleModule/PuzzleLobbyButton", token),
                                                 viewLoader->LoadSprites(slots, token));
  if (token.IsCancelled()) co_return nullptr;
  view = viewLoader->Create<PuzzlesButtonView>(source);
  view->OnClick.Subscribe(this, [this] { OnClickHandler().Detach(); });
  RefreshButton();
  co_return &view->GetNode();
}

Task<> PuzzleButtonViewManager::OnClickHandler() {
  co_await VisitBoard();
  if (view && !GetToken().IsCancelled()) RefreshButton();
}

void PuzzleButtonViewManager::RefreshButton() {
  if (const auto config = service->GetFeatureConfig()) entity.endAt = config->availableToTs;
  view->SetViewEntity(entity);
}

Task<Handle<Node>> MinigameBannerViewManager::GetBanner(CancellationToken requestToken) {
  const CancellationToken token = Begin(requestToken);
  if (token.IsCancelled()) co_return nullptr;
  try {
    PuzzleBannerViewEntity entity;
    const SpriteSlots slots{{AssetKeys::PuzzleBannerAssetKey, &entity.backgroundSprite}};
    const auto [source, loaded] = co_await WhenAll(viewLoader->LoadTemplate("PuzzleModule/PuzzleLobbyBanner", token),
                                                   viewLoader->LoadSprites(slots, token));
    if (token.IsCancelled()) co_return nullptr;
    const auto view = viewLoader->Create<PuzzleBannerView>(source);
    view->SetViewEntity(entity);
    view->OnClick.Subscribe(this, [this] { VisitBoard().Detach(); });
    co_return &view->GetNode();
  } catch (const std::exception& error) {
    appDebugProvider->LogError(error.what());
    co_return nullptr;
  }
}

}  // namespace puzzle
