/*
 * Shows a level as a scaled mask, as a mask with text and animator triggers, or as a row of lit
 * points. For the mask bars, SetViewEntity jumps to a level and UpdateProgressBar moves there by a
 * tween. They remember the last level, so a repeated update changes nothing.
 */
#include "slot/machine/progress_bars.h"

namespace slot {

void ProgressBarView::SetViewEntity(const ProgressBarViewEntity& entity) {
  // A tween still running would overwrite the scale set here.
  cachedTween.Kill();
  progressSpriteMask->GetNode().SetScale(ScaleFor(entity));
  previousBonusBarLevel = entity.BonusBarLevel;
}

Task<> ProgressBarView::UpdateProgressBar(ProgressBarViewEntity entity) {
  if (entity.BonusBarLevel == previousBonusBarLevel) return {};
  cachedTween.Kill();
  cachedTween = anim::ScaleTo(progressSpriteMask->GetNode(), ScaleFor(entity), INCREASE_PROGRESS_DURATION);
  previousBonusBarLevel = entity.BonusBarLevel;
  return {};
}

void ProgressBarView::Reset() {
  // The qualified call keeps a derived override from running here.
  ProgressBarView::SetViewEntity({});
  // With no level remembered, even an update to 0 counts as a change.
  previousBonusBarLevel.reset();
}

Vec2 ProgressBarView::ScaleFor(const ProgressBarViewEntity& entity) const {
  // Any level fills a bar that has no maximum.
  const float fill = Fraction(entity.BonusBarLevel, std::max<uint64_t>(entity.BonusBarMax, 1));
  // Only the bar's own axis changes: level 3 of 12 scales it to 0.25.
  Vec2 scale = progressSpriteMask->GetNode().GetScale();
  (barOrientation == BarOrientation::Horizontal ? scale.x : scale.y) = fill;
  return scale;
}

void AnimatedProgressBarView::SetViewEntity(const ProgressBarViewEntity& entity) {
  ProgressBarView::SetViewEntity(entity);
  progressBarText->SetText(formatter->Format(entity.BonusBarValue));
}

Task<> AnimatedProgressBarView::UpdateProgressBar(ProgressBarViewEntity entity) {
  // The base makes the same check, but too late to hold back the triggers and the text.
  if (entity.BonusBarLevel == previousBonusBarLevel) return {};
  progressBarAnimator->SetTrigger("Fill");
  if (entity.BonusBarLevel >= entity.BonusBarMax) progressBarAnimator->SetTrigger("AnimateFull");
  progressBarText->SetText(formatter->Format(entity.BonusBarValue));
  return ProgressBarView::UpdateProgressBar(entity);
}

void AnimatedProgressBarView::Reset() {
  ProgressBarView::Reset();
  progressBarText->SetText("");
}

void PointsProgressBarView::SetViewEntity(const ProgressBarViewEntity& entity) {
  // Level 2 lights points 0 and 1 and darkens the rest. A level above the number of points lights
  // them all.
  for (size_t i = 0; i < progressBarPoints.size(); ++i) progressBarPoints[i]->SetState(i < entity.BonusBarLevel);
}

Task<> PointsProgressBarView::UpdateProgressBar(ProgressBarViewEntity entity) {
  SetViewEntity(entity);
  return {};
}

}  // namespace slot
