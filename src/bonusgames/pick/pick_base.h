#pragma once

// What the two pick mechanics share behind their views: the request, the game's flow and the win popup's.

#include "bonusgames/bonus_game.h"
#include "bonusgames/bonus_game_service.h"
#include "framework/numbers/number_formatter.h"
#include "platform/async/when_all.h"

namespace bonusgames {

class PickServiceBase : public BonusGameServiceBase {
 public:
  using BonusGameServiceBase::BonusGameServiceBase;

 protected:
  /// Nothing after a failed request. Fails if the slot has no pick.
  template <class TDto>
  Task<std::optional<TDto>> PostPick(std::string bonusGameId) {
    co_return co_await Post<TDto>(BuildBonusGameEndPoint(bonusGameId), bonusGameId);
  }

 private:
  std::string BuildBonusGameEndPoint(const std::string& bonusGameId) const {
    return FindUrl(bonusGameId, &PickBonusGameApiInfoDto::selectUrl, "Get url not found for ");
  }
};

/// A game of one pick, in a main popup with the view `TView`.
template <class TView>
class PickViewManagerBase : public BonusGameViewManagerBase {
 protected:
  using BonusGameViewManagerBase::BonusGameViewManagerBase;

  Task<Handle<TView>> OpenMainPopup(Task<Ref<BonusGameViewEntityBase>> viewEntity, CancellationToken token) {
    const auto [sounds, popup, entity] =
        co_await WhenAll(loader->LoadSoundConfig(token), loader->template LoadMainPopupAsset<TView>(token), viewEntity);
    token.ThrowIfCancelled();
    AddSkinSounds(*sounds);
    co_return co_await OpenGamePopup<TView, OpenPopupQueueRequest>(popup, entity, token);
  }

  /// However the pick ends, so does the game.
  Task<> FinishAfter(Task<> pick, Handle<TView> view) {
    co_await Attempt(pick);
    if (view) view->Finish();
  }
};

/// Shows a pick's result on top of its main popup.
template <class TResult>
class IPickWinViewManager : public virtual Object {
 public:
  /// Completes when the popup has closed. Fails if it cannot be loaded.
  virtual Task<> ShowWinPopupAndWait(TResult result, CancellationToken token) = 0;
};

template <class TView, class TResult>
class PickWinViewManagerBase : public IPickWinViewManager<TResult>, public ViewManagerPopupBase {
 public:
  PickWinViewManagerBase(Ref<IEventBus> eventBus, Ref<IBonusGameLoader> loader, Ref<INumberFormatter> numberFormatter)
      : ViewManagerPopupBase(std::move(eventBus)),
        loader(std::move(loader)),
        numberFormatter(std::move(numberFormatter)) {}

  Task<> ShowWinPopupAndWait(TResult result, CancellationToken token) override {
    token.ThrowIfCancelled();
    const PopupShowing showing = BeginShowing(token, loader);
    const Ref<Template> popup = co_await loader->template LoadWinPopupAsset<TView>(showing.Token());
    const auto view = co_await OpenPopupView<TView, OpenPopupForceRequest>(showing, popup, result);
    if (!view) co_return;
    ShowResult(*view, result, numberFormatter->Format(result.Amount));
    co_await showing.Closed();
  }

 private:
  virtual void ShowResult(TView& view, const TResult& result, std::string amountText) const = 0;

  Ref<IBonusGameLoader> loader;
  Ref<INumberFormatter> numberFormatter;
};

}  // namespace bonusgames
