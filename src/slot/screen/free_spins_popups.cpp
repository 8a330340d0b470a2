/*
 * Shows the popups at the start and the end of a series of free spins and lets them close without
 * the player. A manager opens its popup through the queue and waits until it has closed. The view
 * fills its counter in SetData, plays its entry in Show and goes on to Hide when that ends.
 */
#include "slot/screen/free_spins_popups.h"

namespace slot {
namespace {

constexpr float kShadowAlpha = 0.7f;
constexpr Seconds kMoveTime = 700ms;
constexpr Seconds kLinger = 1s;

}  // namespace

void BaseFreeSpinsPopupView::Show() {
  PopupViewBase::Show();
  onShow();
  FadeShadow(kShadowAlpha);
  if (skeletonGraphic) {
    skeletonGraphic->OnComplete.Subscribe(this, &BaseFreeSpinsPopupView::Hide);
  } else {
    // Starts from nothing so that the tween has something to grow, then hides once full size is
    // reached.
    popupBodyParent->SetScale(0);
    anim::ScaleTo(*popupBodyParent, {1, 1}, kMoveTime).OnComplete(this, &BaseFreeSpinsPopupView::Hide);
  }
}

void BaseFreeSpinsPopupView::Hide() {
  // Hide may be called again while the popup is leaving, and a second run would start another
  // shrink and hide the base twice. The flag is not reset, so a view leaves once.
  if (std::exchange(isLeaving, true)) return;
  FadeShadow(0).SetDelay(kLinger);
  // The base hides only when the shrink is done, 1 s of lingering and 0.7 s of motion after the
  // call.
  anim::ScaleTo(*popupBodyParent, {0, 0}, kMoveTime).SetDelay(kLinger).OnComplete(this, [this] {
    PopupViewBase::Hide();
  });
}

anim::Tween BaseFreeSpinsPopupView::FadeShadow(float alpha) {
  return anim::ColorTo(*shadowImage, shadowImage->GetColor().WithAlpha(alpha), kMoveTime);
}

void FreeSpinsStartPopupView::SetData(const PopupEntityBase& entity) {
  counterText->SetText(std::to_string(entity.DataAs<FreeSpinsGameStartPopupViewEntity>().FreeSpinsAmount));
}

void FreeSpinsEndPopupView::SetData(const PopupEntityBase& entity) {
  counterText->SetText(entity.DataAs<FreeSpinsGameEndPopupViewEntity>().CoinsReward->AmountText());
}

Task<> FreeSpinsStartPopupViewManager::ShowPopup(int freeSpinsAmount, CancellationToken token) {
  const PopupShowing showing = BeginShowing(token);
  co_await OpenPopupView<FreeSpinsStartPopupView, OpenPopupQueueRequest>(
      showing, loader->GetFreeSpinsStartPopup(), FreeSpinsGameStartPopupViewEntity{freeSpinsAmount});
  co_await showing.Closed();
}

Task<> FreeSpinsEndPopupViewManager::ShowPopup(uint64_t winCoinsAmount, CancellationToken token) {
  const PopupShowing showing = BeginShowing(token);
  const auto reward = Make<CoinsReward>(winCoinsAmount);
  // Set before the popup opens, because SetData reads the reward's AmountText.
  reward->SetFormat(numberFormatter);
  co_await OpenPopupView<FreeSpinsEndPopupView, OpenPopupQueueRequest>(showing, loader->GetFreeSpinsEndPopup(),
                                                                       FreeSpinsGameEndPopupViewEntity(reward));
  co_await showing.Closed();
}

}  // namespace slot
