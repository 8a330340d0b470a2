#pragma once

#include "core/overlays/input_locker.h"
#include "offers/offer_popup.h"

namespace offers {

class ISpecialOfferButtonViewManager : public virtual Object {
 public:
  /// None if it cannot be built, which is logged. Its assets are released when the token is cancelled.
  virtual Task<Handle<Node>> GetButton(CancellationToken token) = 0;
};

class ISpecialOfferBannerViewManager : public virtual Object {
 public:
  virtual Task<Handle<Node>> GetBanner(CancellationToken token) = 0;
};

/// The controller of something in the lobby that opens the offer.
class OfferEntranceViewManager : public ViewManagerBase {
 public:
  OfferEntranceViewManager(Ref<ISpecialOfferPopupViewManager> viewManager,
                           Ref<IOverlayLockUIPopupViewManager> overlayLockUIPopupViewManager,
                           Ref<ISceneObjectHelper> sceneObjectHelper, Ref<IAppDebugProvider> appDebugProvider);

 protected:
  /// Creates the object only when both loads have succeeded, so that a failure leaves nothing in the scene.
  Task<Handle<Node>> Create(Task<Ref<Template>> loadingTemplate, Task<Ref<Sprite>> loadingSprite);

  /// Shows the popup, and completes when that has closed.
  virtual Task<> OnClickHandler(Handle<OfferEntranceView> view);

 private:
  Ref<ISpecialOfferPopupViewManager> viewManager;
  Ref<IOverlayLockUIPopupViewManager> overlayLockUIPopupViewManager;
  Ref<ISceneObjectHelper> sceneObjectHelper;
  Ref<IAppDebugProvider> appDebugProvider;
};

/// The lobby button of both variants. It loads its picture again after each showing of the popup.
class PuzzleSpecialOfferButtonViewManager final : public OfferEntranceViewManager,
                                                  public ISpecialOfferButtonViewManager {
 public:
  using OfferEntranceViewManager::OfferEntranceViewManager;

  void Inject(Ref<ISpecialOfferButtonLoader> loader) { viewLoader = std::move(loader); }
  Task<Handle<Node>> GetButton(CancellationToken requestToken) override;

 private:
  Task<> OnClickHandler(Handle<OfferEntranceView> button) override;
  Task<> RefreshButton(Handle<OfferEntranceView> button);

  Ref<ISpecialOfferButtonLoader> viewLoader;
};

class SpecialOfferBannerViewManager final : public OfferEntranceViewManager, public ISpecialOfferBannerViewManager {
 public:
  using OfferEntranceViewManager::OfferEntranceViewManager;

  void Inject(Ref<ISpecialOfferBannerLoader> loader) { viewLoader = std::move(loader); }
  Task<Handle<Node>> GetBanner(CancellationToken requestToken) override;

 private:
  Ref<ISpecialOfferBannerLoader> viewLoader;
};

}  // namespace offers
