/*
 * Builds the lobby button and banner that open the offer. Each request begins an entrance, whose
 * token both loads then use, and Create joins the two results into one view. The button also
 * reloads its picture on refresh.
 */
#include "offers/lobby_buttons.h"

#include "platform/async/when_all.h"

namespace offers {

Task<Handle<Node>> OfferEntranceViewManager::Create(Task<Ref<Template>> loadingTemplate,
                                                    Task<Ref<Sprite>> loadingSprite) {
  try {
    const auto [source, sprite] = co_await WhenAll(loadingTemplate, loadingSprite);
    view = CreateEntrance<OfferEntranceView>(source);
    if (!view) co_return nullptr;
    view->SetSprite(sprite);
    co_return &view->GetNode();
  } catch (const std::exception& error) {
    // The failure ends here, so the caller gets a null handle instead of the exception.
    appDebugProvider->LogError(error.what());
    co_return nullptr;
  }
}

Task<Handle<Node>> PuzzleSpecialOfferButtonViewManager::GetButton(CancellationToken requestToken) {
  const CancellationToken token = BeginEntrance(requestToken, viewLoader);
  return Create(viewLoader->LoadButton(token), viewLoader->LoadSprite(token));
}

Task<> PuzzleSpecialOfferButtonViewManager::RefreshButton() {
  const Ref<Sprite> sprite = co_await viewLoader->LoadSprite(GetToken());
  // Tested after the wait, since the view may be gone by then, or was never created.
  if (view) view->SetSprite(sprite);
}

Task<Handle<Node>> SpecialOfferBannerViewManager::GetBanner(CancellationToken requestToken) {
  const CancellationToken token = BeginEntrance(requestToken, viewLoader);
  return Create(viewLoader->LoadBanner(token), viewLoader->LoadSprite(token));
}

}  // namespace offers
