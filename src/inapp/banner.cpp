/*
 * Lists the banners of the stored in-app messages and builds the one asked for by id. Both paths
 * read the cached configuration anew and put its messages through BannerIdOf, so a message outside
 * its window has no banner in either. A built banner is loaded, put into the scene and wired so
 * that a tap shows its message through the popup view manager.
 */
#include "inapp/banner.h"

#include <algorithm>

#include "platform/async/when_all.h"

namespace inapp {

InAppMessagingBannerViewManager::InAppMessagingBannerViewManager(Ref<IInappMessagingService> service,
                                                                 Ref<IInAppMessagingBannerLoader> loader,
                                                                 Ref<IInAppMessagingViewManager> messagingViewManager,
                                                                 Ref<ISceneObjectHelper> sceneObjectHelper,
                                                                 Ref<IClock> clock)
    : service(std::move(service)),
      loader(std::move(loader)),
      messagingViewManager(std::move(messagingViewManager)),
      sceneObjectHelper(std::move(sceneObjectHelper)),
      clock(std::move(clock)) {}

// The two empty results differ: nullopt means that the feature is off, an empty list that it is on
// but no current message has a banner.
std::optional<std::vector<InAppMessagingButtonEntity>> InAppMessagingBannerViewManager::GetAvailableBannersConfig()
    const {
  const auto configuration = service->GetFeatureConfigCached();
  if (!configuration->isFeatureAvailable) return std::nullopt;
  std::vector<InAppMessagingButtonEntity> banners;
  for (const InAppMessageDto& message : configuration->inAppMessages) {
    if (const std::string* id = BannerIdOf(message)) banners.push_back({.Index = 10, .Priority = 10, .ButtonId = *id});
  }
  return banners;
}

Task<Handle<Node>> InAppMessagingBannerViewManager::GetBanner(std::string bannerId, CancellationToken token) {
  const auto configuration = service->GetFeatureConfigCached();
  const auto message = std::ranges::find_if(configuration->inAppMessages, [&](const InAppMessageDto& candidate) {
    const std::string* id = BannerIdOf(candidate);
    return id && *id == bannerId;
  });
  // The iterator `message`, like `picture` below, points into the configuration, which therefore
  // has to outlive the await.
  if (!configuration->isFeatureAvailable || message == configuration->inAppMessages.end()) co_return nullptr;
  const ExternalAssetDto* picture = message->FindAsset(bannerId);
  if (!picture) throw std::runtime_error("In-app message " + message->id + " lacks the asset of its banner");

  AddToDisposables([this] { loader->Dispose(); });
  const CancellationToken bannerToken = RegisterToken({token});
  const auto [banner, sprite] =
      co_await WhenAll(loader->LoadBanner(bannerToken), loader->LoadBannerSprite(*picture, bannerToken));
  // A cancel can arrive while the loads are finishing; without this check the banner would still
  // be put into the scene.
  if (bannerToken.IsCancelled()) co_return nullptr;

  const auto view = sceneObjectHelper->InstantiateObjectWithComponentInScene<InAppMessagingBannerView>(banner);
  view->SetSprite(sprite);
  // The id is copied because the handler runs long after this method has ended. It gets the
  // caller's token, not the one registered for loading.
  view->OnClick.Subscribe(this, [this, id = message->id, token] { return OpenMessage(id, token); });
  co_return &view->GetNode();
}

const std::string* InAppMessagingBannerViewManager::BannerIdOf(const InAppMessageDto& message) const {
  // The returned pointer leads into the message and is valid only as long as that is.
  const bool hasBanner = message.contentData && message.contentData->bannerRenderer && message.IsInsideWindow(*clock);
  return hasBanner ? &message.contentData->bannerRenderer->assetKey : nullptr;
}

Task<> InAppMessagingBannerViewManager::OpenMessage(std::string messageId, CancellationToken token) {
  // A second tap while the pictures load would queue the same message again.
  if (std::exchange(isMessageOpen, true)) co_return;
  // Clears the flag on every way out, also when showing throws; otherwise the banner would ignore
  // all later taps.
  const ScopeExit done([this] { isMessageOpen = false; });
  co_await messagingViewManager->ShowById(messageId, token);
}

}  // namespace inapp
