/*
 * Lays out the wheel, turns it to a given sector and shows the player's coins. `SetData` places
 * the sectors before any spin, and `DoSpin` counts on those angles. The view decides nothing about
 * prizes: it passes taps on through `OnSpinButtonClick` and waits to be told where to stop.
 */
#include "wheels/views/wheel_popup_views.h"

namespace wheels {

void BaseWheelOfFortunePopupView::OnCreated() {
  spinButton->onClick.Subscribe(this, [this] { OnSpinButtonClick(); });
  backButton->onClick.Subscribe(this, &BaseWheelOfFortunePopupView::Hide);
}

void BaseWheelOfFortunePopupView::SetData(const PopupEntityBase& entity) {
  InitializeSectors(entity.DataAs<WheelOfFortunePopupViewEntity>().Sectors);
}

void BaseWheelOfFortunePopupView::Show() {
  PopupViewBase::Show();
  wheelAnimator->SetBool(ANIMATOR_SPIN_VAR, false);
}

void BaseWheelOfFortunePopupView::InitializeSectors(const std::vector<Handle<Node>>& sectors) {
  // The order of the list fixes the angles: sector 0 at 0 degrees, sector 3 at 90, sector 11 at
  // 330.
  for (size_t i = 0; i < sectors.size(); ++i) SetSector(*sectors[i], static_cast<float>(i) * SECTOR_ANGLE);
}

// In the wheel's own space: a popup that is about to spring in has no size in the world yet.
void BaseWheelOfFortunePopupView::SetSector(Node& sector, float angle) {
  sector.SetParent(sectorParent);
  sector.SetPosition({});
  sector.SetRotation(angle);
}

void BaseWheelOfFortunePopupView::SetBalanceWithAnimation(std::vector<std::string> texts) {
  // One coin per text, so `landed` has to count from 0 for `texts[landed]` to stay in range. The
  // lambda holds its own copy of the texts, as the coins land after this method returns.
  coinCollectAnimationView->CollectCoins(static_cast<int>(texts.size()),
                                         {this, [this, texts](int landed) { SetBalance(texts[landed]); }});
}

Task<> BaseWheelOfFortunePopupView::DoSpin(int sectorOffset) {
  OnSpin();
  wheelAnimator->SetBool(ANIMATOR_SPIN_VAR, true);
  // Taking off the present rotation makes the end independent of the start. For sector 3 from 0
  // degrees the delta is -90 - 0 - 1440 = -1530, which is four full turns and 90 degrees, and
  // brings the sector from 90 to 0. From -90 it is -90 + 90 - 1440 = -1440, and the wheel ends on
  // the same sector.
  const float delta = -SECTOR_ANGLE * static_cast<float>(sectorOffset) - sectorParent->GetRotation() -
                      CYCLE_ANGLE * ANIMATION_CYCLES_COUNT;
  co_await anim::RotateBy(*sectorParent, delta, SPIN_ANIMATION_TIME).SetEase(anim::Ease::OutQuad);
  sectorsFade->SetActive(true);
  wheelAnimator->SetBool(ANIMATOR_SPIN_VAR, false);
}

void BaseWheelOfFortunePopupView::ResetSpin() {
  sectorsFade->SetActive(false);
  wheelAnimator->SetTrigger(ANIMATOR_RESET_VAR);
  // Jumps back without an animation, to the angle at which sector 0 is under the pointer.
  sectorParent->SetRotation(0);
  EnableSpinButton();
}

void RoyalWheelOfFortunePopupView::SetData(const PopupEntityBase& entity) {
  const auto& data = entity.DataAs<RoyalWheelOfFortunePopupViewEntity>();
  spinPriceText->SetText(data.SpinPrice);
  maxPrizeText->SetText(data.MaxPrize);
  InitializeSectors(data.Sectors);
}

}  // namespace wheels
