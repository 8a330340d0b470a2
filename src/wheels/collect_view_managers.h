#pragma once

#include "core/popups/popup_view_manager.h"
#include "platform/async/when_all.h"
#include "wheels/loaders.h"
#include "wheels/views/collect_popup_views.h"

namespace wheels {

/// The popup that shows a wheel's prize, on top of the wheel. It outlives the wheel's own flow.
template <class TEntity>
class IWheelOfFortuneCollectViewManager : public virtual Object {
 public:
  /// Gives the popup as soon as it is open; none if the token is cancelled or it cannot be opened.
  virtual Task<Handle<PopupViewBase>> ShowCollectPopup(TEntity entity, CancellationToken token) = 0;
};

template <class TEntity, class TLoader>
class WheelOfFortuneCollectViewManager final : public ViewManagerPopupBase,
                                               public IWheelOfFortuneCollectViewManager<TEntity> {
 public:
  WheelOfFortuneCollectViewManager(Ref<TLoader> loader, Ref<IFXManager> fxManager, Ref<IEventBus> eventBus)
      : ViewManagerPopupBase(std::move(eventBus)), loader(std::move(loader)), fxManager(std::move(fxManager)) {}

  Task<Handle<PopupViewBase>> ShowCollectPopup(TEntity entity, CancellationToken token) override {
    const PopupShowing showing = BeginShowing(token, loader);
    const auto [sounds, popup] =
        co_await WhenAll(loader->LoadSoundConfig(showing.Token()), loader->LoadCollectPopupAsset(showing.Token()));
    if (showing.IsCancelled()) co_return nullptr;
    AddSounds(fxManager, sounds->fxClips);
    co_return co_await OpenPopupView<PopupViewBase, OpenPopupForceRequest>(showing, popup, entity);
  }

 private:
  Ref<TLoader> loader;
  Ref<IFXManager> fxManager;
};

using IFreeWheelOfFortuneCollectViewManager =
    IWheelOfFortuneCollectViewManager<FreeWheelOfFortuneCollectPopupViewEntity>;
using FreeWheelOfFortuneCollectViewManager =
    WheelOfFortuneCollectViewManager<FreeWheelOfFortuneCollectPopupViewEntity, IFreeWheelOfFortuneLoader>;

using IRoyalWheelOfFortuneCollectViewManager =
    IWheelOfFortuneCollectViewManager<RoyalWheelOfFortuneCollectPopupViewEntity>;
using RoyalWheelOfFortuneCollectViewManager =
    WheelOfFortuneCollectViewManager<RoyalWheelOfFortuneCollectPopupViewEntity, IRoyalWheelOfFortuneLoader>;

}  // namespace wheels
