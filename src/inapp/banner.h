#pragma once

#include "contracts/inapp/messages.h"
#include "core/controllers/entrance.h"
#include "inapp/popup.h"

namespace inapp {

/// One picture to tap.
class InAppMessagingBannerView final : public EntranceView {
 public:
  void SetSprite(Ref<Sprite> sprite) { bannerImage->SetSprite(std::move(sprite)); }

  void Fields(auto& field) { field("bannerImage", bannerImage); }

 private:
  Handle<ui::Image> bannerImage;
};

class IInAppMessagingBannerLoader : public virtual ILoader {
 public:
  virtual Task<Ref<Template>> LoadBanner(CancellationToken token) = 0;
  virtual Task<Ref<Sprite>> LoadBannerSprite(ExternalAssetDto asset, CancellationToken token) = 0;
};

class InAppMessagingBannerLoader final : public IInAppMessagingBannerLoader, public SpriteLoaderBase {
 public:
  using SpriteLoaderBase::SpriteLoaderBase;

  Task<Ref<Template>> LoadBanner(CancellationToken token) override {
    return LoadComponentFromAssetObject<InAppMessagingBannerView>("inAppMessaging/LobbyBanner", token);
  }
  Task<Ref<Sprite>> LoadBannerSprite(ExternalAssetDto asset, CancellationToken token) override {
    return LoadSprite(std::move(asset), token);
  }
};

/// A message's banner in the lobby opens it whatever its triggers. A banner's id is the key of its picture.
class IInAppMessagingBannerViewManager : public virtual Object {
 public:
  /// Empty if no current message has that banner.
  virtual Task<Handle<Node>> GetBanner(std::string bannerId, CancellationToken token) = 0;
  /// Nothing while the feature is off.
  virtual std::optional<std::vector<InAppMessagingButtonEntity>> GetAvailableBannersConfig() const = 0;
};

class InAppMessagingBannerViewManager final : public ViewManagerBase, public IInAppMessagingBannerViewManager {
 public:
  InAppMessagingBannerViewManager(Ref<IInappMessagingService> service, Ref<IInAppMessagingBannerLoader> loader,
                                  Ref<IInAppMessagingViewManager> messagingViewManager,
                                  Ref<ISceneObjectHelper> sceneObjectHelper, Ref<IClock> clock);

  Task<Handle<Node>> GetBanner(std::string bannerId, CancellationToken token) override;
  std::optional<std::vector<InAppMessagingButtonEntity>> GetAvailableBannersConfig() const override;

 private:
  /// Null unless the message is inside its window and has a banner.
  const std::string* BannerIdOf(const InAppMessageDto& message) const;
  Task<> OpenMessage(std::string messageId, CancellationToken token);

  Ref<IInappMessagingService> service;
  Ref<IInAppMessagingBannerLoader> loader;
  Ref<IInAppMessagingViewManager> messagingViewManager;
  Ref<ISceneObjectHelper> sceneObjectHelper;
  Ref<IClock> clock;
  bool isMessageOpen = false;
};

}  // namespace inapp
