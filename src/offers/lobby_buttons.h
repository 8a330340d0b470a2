#pragma once

#include "core/controllers/entrance.h"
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
class OfferEntranceViewManager : public EntranceViewManager {
 protected:
  OfferEntranceViewManager(Ref<ISpecialOfferPopupViewManager> viewManager, Ref<IAppDebugProvider> appDebugProvider)
      : viewManager(std::move(viewManager)), appDebugProvider(std::move(appDebugProvider)) {}

  /// Creates the object only when both loads have succeeded, so that a failure leaves nothing in the scene.
  Task<Handle<Node>> Create(Task<Ref<Template>> loadingTemplate, Task<Ref<Sprite>> loadingSprite);

  Handle<OfferEntranceView> view;

 private:
  Task<> OpenPopup(CancellationToken token) override { return viewManager->ShowPopup(token); }
  Task<> WaitForClose() override { return viewManager->WaitForClose(); }

  Ref<ISpecialOfferPopupViewManager> viewManager;
  Ref<IAppDebugProvider> appDebugProvider;
};

/// The lobby button of both variants. It loads its picture again after each showing of the popup.
class PuzzleSpecialOfferButtonViewManager final : public OfferEntranceViewManager,
                                                  public ISpecialOfferButtonViewManager {
 public:
  PuzzleSpecialOfferButtonViewManager(Ref<ISpecialOfferButtonLoader> viewLoader,
                                      Ref<ISpecialOfferPopupViewManager> viewManager, Ref<IAppDebugProvider> debug)
      : OfferEntranceViewManager(std::move(viewManager), std::move(debug)), viewLoader(std::move(viewLoader)) {}

  Task<Handle<Node>> GetButton(CancellationToken requestToken) override;

 private:
  Task<> RefreshButton() override;

  Ref<ISpecialOfferButtonLoader> viewLoader;
};

class SpecialOfferBannerViewManager final : public OfferEntranceViewManager, public ISpecialOfferBannerViewManager {
 public:
  SpecialOfferBannerViewManager(Ref<ISpecialOfferBannerLoader> viewLoader,
                                Ref<ISpecialOfferPopupViewManager> viewManager, Ref<IAppDebugProvider> debug)
      : OfferEntranceViewManager(std::move(viewManager), std::move(debug)), viewLoader(std::move(viewLoader)) {}

  Task<Handle<Node>> GetBanner(CancellationToken requestToken) override;

 private:
  Ref<ISpecialOfferBannerLoader> viewLoader;
};

}  // namespace offers
