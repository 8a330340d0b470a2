/*
 * Tints the slot's decorations on each refresh: a view names its parts, and the shared base fades
 * them to the shade colour or to white. The base holds the running tweens, so `Shade` has to come
 * before a further `ChangeColor`.
 */
#include "slot/machine/decor_views.h"

namespace slot {
namespace {

constexpr Color kWhite{1, 1, 1, 1};

}  // namespace

void ShadedDecorView::Shade(const SlotViewEntity& entity, std::initializer_list<Handle<Drawable>> parts) {
  // The list is emptied as its tweens are killed, so an old fade cannot compete with a new one for
  // a part's colour.
  for (const anim::Tween& change : std::exchange(colorChanges, {})) change.Kill();
  for (const auto& part : parts) ChangeColor(part, entity.FreeSpinsViewEntity->IsFreeSpins() ? shadeColor : kWhite);
}

void ShadedDecorView::ChangeColor(const Handle<Drawable>& part, Color color) {
  if (part) colorChanges.push_back(anim::ColorTo(*part, color, animateShadeTime));
}

void BackgroundSlotDecorView::SetViewEntity(const SlotViewEntity& entity) {
  if (!backgroundSpriteRenderer) {
    appDebugProvider->LogWarning("SLOT", "BackgroundSlotDecorView missing reference on background sprite");
    return;
  }
  Shade(entity, {backgroundSpriteRenderer});
}

void ProgressBarByBetDecorView::SetViewEntity(const SlotViewEntity& entity) {
  const auto config = entity.GetDecoratorEntity<BonusGameConfigViewEntity>();
  if (!config) return;
  Shade(entity, {progressBarText, progressBarBackSprite, progressBarFillingSprite, progressBarFillingBackSprite});
  // With a minimum of 500, a bet of 499 fades the lock in and a bet of 500 fades it out.
  const bool isLocked = entity.BottomPanelViewEntity->CurrentBet < config->MinBetForBonusGameAction;
  ChangeColor(lockProgressBarSprite, kWhite.WithAlpha(isLocked ? 1 : 0));
}

}  // namespace slot
