/*
 * Loads the puzzle button and banner for the lobby and fills them with pictures. The loaders fetch
 * templates by path and sprites by key; the view managers await both, create the view from the
 * template, give it its entity and return its node, or null if no view was made. The button's view
 * and entity are kept, so that RefreshButton can update them in place, while the banner's are not.
 */
#include "puzzle/entries/lobby_entries.h"

namespace puzzle {

void PuzzlesButtonView::OnCreated() {
  GetNode().GetComponent<ui::Button>()->onClick.Subscribe(this, [this] { OnClick(); });
}

void PuzzlesButtonView::SetViewEntity(const PuzzleButtonEntity& entity) {
  timer->StartCounting(entity.endAt);
  icon->SetSprite(entity.iconSprite);
  // Follows SetSprite, so that it works on the new picture; the timer's picture gets no such call.
  icon->SetNativeSize();
  timerImage->SetSprite(entity.timerSprite);
}

void PuzzleBannerView::SetViewEntity(const PuzzleBannerViewEntity& entity) {
  if (entity.backgroundSprite) background->SetSprite(entity.backgroundSprite);
}

Task<Ref<Template>> PuzzleButtonLoader::LoadButton(CancellationToken token) {
  return LoadAsset<Template>("PuzzleModule/PuzzleLobbyButton", token);
}

Task<Ref<Sprite>> PuzzleButtonLoader::LoadIconSprite(CancellationToken token) {
  return LoadListedSprite(AssetKeys::PuzzleButtonAssetKey, token);
}

Task<Ref<Sprite>> PuzzleButtonLoader::LoadTimerSprite(CancellationToken token) {
  return LoadListedSprite(AssetKeys::PuzzleButtonTimerKey, token);
}

Task<Ref<Template>> MinigameBannerLoader::LoadMinigameBanner(CancellationToken token) {
  return LoadAsset<Template>("PuzzleModule/PuzzleLobbyBanner", token);
}

Task<Ref<Sprite>> MinigameBannerLoader::LoadBannerSprite(CancellationToken token) {
  return LoadListedSprite(AssetKeys::PuzzleBannerAssetKey, token);
}

Task<Handle<Node>> PuzzleButtonViewManager::GetButton(CancellationToken requestToken) {
  const CancellationToken token = BeginEntrance(requestToken, viewLoader);
  // The pictures come first, so that a button whose pictures fail is never in the scene.
  const auto [source, loaded] = co_await WhenAll(viewLoader->LoadButton(token), LoadEntity(token));
  view = CreateEntrance<PuzzlesButtonView>(source);
  if (!view) co_return nullptr;
  // Stored only once there is a view to show it.
  entity = loaded;
  view->SetViewEntity(entity);
  co_return &view->GetNode();
}

/// The end and the pictures may have changed while the board was open.
Task<> PuzzleButtonViewManager::RefreshButton() {
  const CancellationToken token = GetToken();
  const PuzzleButtonEntity loaded = co_await LoadEntity(token);
  // The load may outlast the view or its token, so both are looked at again before the view is
  // used.
  if (token.IsCancelled() || !view) co_return;
  entity = loaded;
  view->SetViewEntity(entity);
}

Task<PuzzleButtonEntity> PuzzleButtonViewManager::LoadEntity(CancellationToken token) {
  // Works on a copy, so a load that fails leaves the stored entity as it was. The old end time
  // stays when there is no config.
  PuzzleButtonEntity loaded = entity;
  if (const auto config = service->GetFeatureConfig()) loaded.endAt = config->availableToTs;
  std::tie(loaded.iconSprite, loaded.timerSprite) =
      co_await WhenAll(viewLoader->LoadIconSprite(token), viewLoader->LoadTimerSprite(token));
  co_return loaded;
}

Task<Handle<Node>> MinigameBannerViewManager::GetBanner(CancellationToken requestToken) {
  const CancellationToken token = BeginEntrance(requestToken, viewLoader);
  if (token.IsCancelled()) co_return nullptr;
  try {
    const auto [source, sprite] =
        co_await WhenAll(viewLoader->LoadMinigameBanner(token), viewLoader->LoadBannerSprite(token));
    const auto view = CreateEntrance<PuzzleBannerView>(source);
    if (!view) co_return nullptr;
    view->SetViewEntity({.backgroundSprite = sprite});
    co_return &view->GetNode();
  } catch (const std::exception& error) {
    // A failed load costs only the banner: it is logged and the caller gets null, whereas
    // GetButton lets such an exception through.
    appDebugProvider->LogError(error.what());
    co_return nullptr;
  }
}

}  // namespace puzzle
