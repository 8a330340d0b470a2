/*
 * Closes effects over the icons that a reel locks. Both kinds go through `ShowEffect`, which
 * places an effect and waits until it has closed; one kind then opens and destroys it straight
 * away, while the other keeps it until `AnimateUnlockIcons`. The effects of one call run side by
 * side, and its task waits for them all.
 */
#include "slot/machine/lock_animations.h"

#include "platform/async/when_all.h"

namespace slot {
namespace {

constexpr Seconds kLockTime = 1s;
constexpr Seconds kRunUnlockTime = 0.5s;
constexpr Seconds kThawTime = 1s;
constexpr int kPreloadedSize = 4;

}  // namespace

Task<Handle<LockAnimationView>> LockEffectsView::CreateEffect(int size) {
  return loader->GetLockAnimation(slotName, size, DestroyToken());
}

Task<Handle<LockAnimationView>> LockEffectsView::ShowEffect(IconEntities run) {
  // The run must not be empty, and its first icon needs a view on the reel.
  Vec2 center = run.front()->InstantiatedIcon->GetWorldPosition();
  // Each further icon moves the centre down by half its height: three icons of height 2 at y = 4,
  // 2 and 0 give 4 - 1 - 1 = 2.
  for (size_t i = 1; i < run.size(); ++i) center.y -= run[i]->IconSizeInUnit.y / 2;

  const Handle<LockAnimationView> effect = co_await CreateEffect(static_cast<int>(run.size()));
  // The view may have been destroyed while the effect was loading.
  DestroyToken().ThrowIfCancelled();
  effect->GetNode().SetWorldPosition(center);
  effect->Lock();
  co_await Delay(kLockTime);
  co_return effect;
}

void LockIconsReelViewAnimation::OnCreated() {
  CreateEffect(kPreloadedSize).Detach();  // never shown: it only has the pictures in memory before the first lock
}

Task<> LockIconsReelViewAnimation::AnimateLockIcons(IconEntities icons) {
  std::vector<Task<>> effects;
  for (auto first = icons.begin(); first != icons.end();) {
    // A run ends where the positions stop being consecutive: 0, 1 and 3 give one effect of size 2
    // and one of size 1.
    auto end = first + 1;
    while (end != icons.end() && (*end)->PositionIndex == end[-1]->PositionIndex + 1) ++end;
    effects.push_back(ApplyStickyAnimation(IconEntities(first, end)));
    first = end;
  }
  return WhenAll(std::move(effects));
}

Task<> LockIconsReelViewAnimation::ApplyStickyAnimation(IconEntities run) {
  const Handle<LockAnimationView> effect = co_await ShowEffect(std::move(run));
  effect->Unlock();
  co_await Delay(kRunUnlockTime);
  effect->GetNode().Destroy();
}

Task<> FrozenLockIconsReelViewAnimation::AnimateLockIcons(IconEntities icons) {
  std::vector<Task<>> effects;
  for (const auto& icon : icons) effects.push_back(ApplyStickyAnimation(icon));
  return WhenAll(std::move(effects));
}

Task<> FrozenLockIconsReelViewAnimation::ApplyStickyAnimation(Ref<MachineReelIconViewEntity> icon) {
  const Handle<LockAnimationView> effect = co_await ShowEffect(IconEntities(1, icon));
  stickyAnimations.push_back(effect);
}

Task<> FrozenLockIconsReelViewAnimation::AnimateUnlockIcons(IconEntities) {
  // Emptied before the wait, so that an effect which is added during the thaw is not destroyed
  // with the old ones.
  const auto effects = std::exchange(stickyAnimations, {});
  for (const auto& effect : effects) effect->Unlock();
  co_await Delay(kThawTime);
  for (const auto& effect : effects) effect->GetNode().Destroy();
}

}  // namespace slot
