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
                                             Ref<IAppDebugProvider> appDebugProvider)
    : viewLoader(std::move(viewLoader)),
      service(std::move(service)),
      appDebugProvider(std::move(appDebugProvider)),
      viewManager(std::move(viewManager)) {}

Task<Handle<Node>> PuzzleButtonViewManager::GetButton(CancellationToken requestToken) {
  const CancellationToken token = BeginEntrance(requestToken, viewLoader);
  const SpriteSlots slots{{AssetKeys::PuzzleButtonAssetKey, &entity.iconSprite},
                          {AssetKeys::PuzzleButtonTimerKey, &entity.timerSprite}};
  const auto [source, loaded] = co_await WhenAll(viewLoader->LoadTemplate("PuzzleModule/PuzzleLobbyButton", token),
                                                 viewLoader->LoadSprites(slots, token));
  view = CreateEntrance<PuzzlesButtonView>(source);
  if (!view) co_return nullptr;
  co_await RefreshButton();
  co_return &view->GetNode();
}

Task<> PuzzleButtonViewManager::RefreshButton() {
  if (const auto config = service->GetFeatureConfig()) entity.endAt = config->availableToTs;
  if (view) view->SetViewEntity(entity);
  return {};
}

Task<Handle<Node>> MinigameBannerViewManager::GetBanner(CancellationToken requestToken) {
  const CancellationToken token = BeginEntrance(requestToken, viewLoader);
  if (token.IsCancelled()) co_return nullptr;
  try {
    PuzzleBannerViewEntity entity;
    const SpriteSlots slots{{AssetKeys::PuzzleBannerAssetKey, &entity.backgroundSprite}};
    const auto [source, loaded] = co_await WhenAll(viewLoader->LoadTemplate("PuzzleModule/PuzzleLobbyBanner", token),
                                                   viewLoader->LoadSprites(slots, token));
    const auto view = CreateEntrance<PuzzleBannerView>(source);
    if (!view) co_return nullptr;
    view->SetViewEntity(entity);
    co_return &view->GetNode();
  } catch (const std::exception& error) {
    appDebugProvider->LogError(error.what());
    co_return nullptr;
  }
}

}  // namespace puzzle
