/*
 * Declares the way from a complete message to an open popup. The loader fetches the pictures and
 * the shared popup template; the view manager picks messages by id or by fired trigger. Both
 * routes meet in OpenInAppMessage, which gets its view from LoadAndOpen, leaves taps to
 * RunClickAction and disposes the loader when the message is over.
 */
#pragma once

#include "core/popups/popup_view_manager.h"
#include "inapp/manager.h"
#include "inapp/popup_view.h"

namespace inapp {

class IInAppMessagingLoader : public virtual ILoader {
 public:
  virtual Task<Ref<Sprite>> LoadSprite(ExternalAssetDto asset, CancellationToken token) = 0;
  // Gives back no sprite: the task only tells when the preloading has ended.
  virtual Task<> PreLoadSprite(ExternalAssetDto asset, CancellationToken token) = 0;
  virtual Task<Ref<Template>> LoadTemplate(CancellationToken token) = 0;
};

class InAppMessagingLoader final : public IInAppMessagingLoader, public SpriteLoaderBase {
 public:
  using SpriteLoaderBase::SpriteLoaderBase;

  Task<Ref<Sprite>> LoadSprite(ExternalAssetDto asset, CancellationToken token) override {
    // The qualifier is needed: a plain LoadSprite would call this override again without end.
    return LoaderBase::LoadSprite(std::move(asset), token);
  }
  Task<> PreLoadSprite(ExternalAssetDto asset, CancellationToken token) override {
    return assetsProviderExternal->PreloadAsset(std::move(asset), nullptr, token);
  }
  Task<Ref<Template>> LoadTemplate(CancellationToken token) override {
    return LoadComponentFromAssetObject<InAppMessageDynamicPopupView>("inAppMessaging/DynamicPopup", token);
  }
};

/// Each task ends when its last popup is gone, or quietly when the token is cancelled. A message whose pictures fail
/// to load is logged and skipped.
class IInAppMessagingViewManager : public virtual Object {
 public:
  // Ignores the message's triggers, but its window and completeness still count.
  virtual Task<> ShowById(std::string id, CancellationToken token) = 0;
  /// Shows, one after another, the messages that wait for this trigger.
  virtual Task<> ShowByTrigger(Ref<const TriggerBase> fired, CancellationToken token) = 0;
};

class InAppMessagingViewManager final : public ViewManagerPopupBase, public IInAppMessagingViewManager {
 public:
  InAppMessagingViewManager(Ref<IEventBus> eventBus, Ref<IInappMessagingManager> manager,
                            Ref<IInAppMessagingLoader> loader, Ref<LoginTriggerStorage> triggersStorage);

  Task<> ShowById(std::string id, CancellationToken token) override;
  Task<> ShowByTrigger(Ref<const TriggerBase> fired, CancellationToken token) override;

 private:
  Task<> OpenInAppMessage(InAppWithCtaDataEntity message, CancellationToken token);
  // Returns null, after logging, if a picture, the template or the popup itself fails.
  Task<Handle<InAppMessageDynamicPopupView>> LoadAndOpen(InAppWithCtaDataEntity message, CancellationToken token);
  // Hides the view whatever the action is.
  void RunClickAction(const InAppMessageActionData& action, PopupViewBase& view, const CancellationToken& token);

  Ref<IInappMessagingManager> manager;
  // Disposed after every message, including one that failed to load.
  Ref<IInAppMessagingLoader> loader;
  // Passed to each configured trigger when it is matched against the fired one.
  Ref<LoginTriggerStorage> triggersStorage;
};

}  // namespace inapp
