/*
 * Runs each popup from its show event to the first end of its animation, which closes it, the
 * jackpot's after a further two seconds.
 */
#include "slot/screen/win_popup_views.h"

namespace slot {
namespace {

constexpr Seconds kJackpotLinger = 2s;

}  // namespace

void AnimatedPopupView::Show() {
  onShowEvent();
  PopupViewBase::Show();
}

void AnimatedPopupView::OnCreated() {
  skeletonAnimation->OnComplete.Subscribe(this, [this] {
    // Dropping the subscription first means that a looping animation ends the popup once, not on
    // each pass.
    skeletonAnimation->OnComplete.UnsubscribeAll(this);
    OnAnimationCompleted();
  });
}

template <class Data>
void RewardPopupView::ShowReward(const PopupEntityBase& entity, std::string Data::* reward) {
  // The pointer form of `any_cast` gives null for another type instead of throwing.
  if (const Data* data = std::any_cast<Data>(&entity.PopupData)) {
    rewardLabel->SetText(data->*reward);
  } else {
    appDebugProvider->LogError(TypeName(typeid(*this)), "Can't case popup data to " + TypeName<Data>());
  }
}

void WinPopupView::SetData(const PopupEntityBase& entity) {
  ShowReward(entity, &WinPopupViewEntity::CoinsRewards);
}

void JackpotPopupView::SetData(const PopupEntityBase& entity) {
  ShowReward(entity, &JackpotPopupViewEntity::CoinsReward);
}

Task<> JackpotPopupView::HideLater() {
  co_await Delay(kJackpotLinger);
  Hide();
}

}  // namespace slot
