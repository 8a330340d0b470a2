/*
 * Keeps the icons of one reel: it builds the containers, fills them with the opening screen, and
 * changes the icon of each container that wraps during a roll. StartReelRotation chooses which
 * icons may roll, StopReelRotation supplies the result, and the animator does the moving and calls
 * back through UpdateNextReelIcon. Icon views are taken from a factory and handed back when they
 * roll off, are replaced or are unlocked. The derived reel swaps icon ids during free spins by
 * overriding HandleIconId.
 */
#include "slot/machine/reel_view.h"

#include "platform/anim/tween.h"
#include "platform/di/container.h"
#include "platform/text/format.h"
#include "slot/machine/icon_view.h"
#include "slot/machine/lock_animations.h"

namespace slot {
namespace {

constexpr int kHiddenRow = -1;
constexpr int kRevealedOrder = -1;
constexpr int kLockedOrder = 2;
constexpr Seconds kReplaceTime = 1500ms;

Handle<MachineReelIconView> ViewOf(const Handle<Node>& icon) {
  return icon->GetComponent<MachineReelIconView>();
}

}  // namespace

void MachineReelView::Inject(Ref<Container> origin) {
  // Kept because OnCreated builds the animator from it, so injection must come first.
  container = std::move(origin);
  iconViewsFactory = container->Resolve<IReelIconViewsFactory>();
  random = container->Resolve<IRandom>();
}

void MachineReelView::OnCreated() {
  const auto animator = container->Create<MachineReelViewAnimator>();
  GetNode().AddComponent(animator);
  reelViewAnimator = animator.get();
  reelViewAnimator->UpdateNextReelIcon.Subscribe(this, &MachineReelView::OnUpdateNextReelIcon);

  // With an iconCount of 3 this makes rows -1, 0, 1 and 2. The animator measures its distances
  // from this order, hidden row first.
  for (int row = kHiddenRow; row < iconCount; ++row) {
    Node& node = *(strip ? *strip : GetNode()).CreateChild(Format("iconContainer_{0}", row));
    node.SetPosition(GetIconRealPosition(row));
    iconContainers.emplace_back(node.AddComponent<ReelIconContainerView>())->PositionId = row;
  }
}

void MachineReelView::SetViewEntity(const MachineReelViewEntity& reelViewEntity) {
  reelIndex = reelViewEntity.ReelIndex;
  allIconsAssetConfigs = reelViewEntity.IconAssetConfigs;
  for (const auto& icon : reelViewEntity.Icons) {
    // Place fills in InstantiatedIcon, which the next line hands to the container.
    Place(HandleIconId(icon->IconId), *icon);
    ContainerAt(icon->PositionIndex).ReelIcon = icon->InstantiatedIcon;
  }
  reelViewAnimator->SetupReelViewAnimator(reelViewEntity.ReelAnimatorConfig, iconContainers);
}

void MachineReelView::StartReelRotation(bool freeSpin, CancellationToken token) {
  isFreeSpin = freeSpin;
  // Begins from the full list on every spin, so that what one spin left out can return in the
  // next.
  currentSpinIconsAssetConfigs = allIconsAssetConfigs;
  std::erase_if(currentSpinIconsAssetConfigs, [this](const auto& icon) {
    return !(isFreeSpin ? icon->availableAtFreeSpin : icon->availableAtSpin) ||
           std::ranges::count(icon->unavailableReels, reelIndex) > 0;
  });
  // A locked reel never sets isRolling, so its stop goes straight to the branch for a reel that
  // stands still.
  if (IsLocked) return;
  if (currentSpinIconsAssetConfigs.empty()) throw std::logic_error(Format("No icon may roll on reel {0}", reelIndex));

  isRolling = true;
  onStart();
  reelViewAnimator->StartRotating(token).Detach();
}

Task<> MachineReelView::StopReelRotation(std::vector<Ref<MachineReelViewEntity>> reelViewEntities,
                                         ReelStopCallback reelStopCallback, CancellationToken token) {
  const auto own = std::ranges::find(reelViewEntities, reelIndex, &MachineReelViewEntity::ReelIndex);
  if (own == reelViewEntities.end() || (*own)->Icons.empty()) {
    throw std::invalid_argument(Format("The screen has no icons for reel {0}", reelIndex));
  }
  // The list is a copy whose entries are shared: it can be rotated freely, while the nodes written
  // to the entries reach the caller's screen. It must be set before the stop, whose wraps read it.
  resultReelIconViewEntities = (*own)->Icons;

  if (isRolling) {
    co_await reelViewAnimator->StopRotating(token);
    isRolling = false;
  } else {
    // Nothing rolled, so the result takes over the nodes already on its rows.
    for (const auto& icon : resultReelIconViewEntities) {
      icon->InstantiatedIcon = ContainerAt(icon->PositionIndex).ReelIcon;
      icon->IconSizeInUnit = IconSizeInUnit();
    }
  }
  if (reelStopCallback) reelStopCallback(reelIndex);
}

void MachineReelView::UpdateRotatingParams(float additionalTime, float additionalSpeed) {
  reelViewAnimator->SetupAnticipation(additionalTime, additionalSpeed);
}

void MachineReelView::InjectObjectAsChild(Node& targetObject) {
  targetObject.SetParent(&GetNode(), Keep::World);
  targetObject.SetWorldPosition(GetReelCenterPosition());
}

Task<> MachineReelView::ReplaceIcon(Ref<MachineReelIconViewEntity> target) {
  // Fetched before the container gets its new icon, or the lookup would return the new view.
  const Handle<MachineReelIconView> oldView = IconAt(target->PositionIndex);
  target->RendererLayerOrder = kRevealedOrder;
  MachineReelIconView& newView = Place(HandleIconId(target->IconId), *target);
  ContainerAt(target->PositionIndex).ReelIcon = target->InstantiatedIcon;

  oldView->Animate().Detach();
  newView.GetNode().SetScale(0);
  // Of the 1500 ms, the old icon has the first 750 to itself and the new one grows during the
  // rest.
  const auto growth = anim::ScaleTo(newView.GetNode(), {1, 1}, kReplaceTime / 2).SetDelay(kReplaceTime / 2);
  co_await Delay(kReplaceTime);

  // Brings the icon to full size even if the tween is a frame behind the delay.
  growth.Complete();
  iconViewsFactory->ReturnToPool(oldView);
  target->RendererLayerOrder = 0;
  // The view is given the entity again so that it learns the order is back to 0.
  ViewOf(target->InstantiatedIcon)->SetViewEntity(*target);
}

Task<> MachineReelView::LockIcons(IconEntities targets, CancellationToken token) {
  IconEntities newLocks;
  for (const auto& target : targets) {
    const int row = target->PositionIndex;
    // A row that is locked already is skipped, so a call may repeat earlier targets.
    if (std::ranges::count(lockedIconViewEntities, row, &MachineReelIconViewEntity::PositionIndex) > 0) continue;
    if (token.IsCancelled()) co_return;

    const auto lock = Make<MachineReelIconViewEntity>(
        MachineReelIconViewEntity{.PositionIndex = row, .IconId = target->IconId, .RendererLayerOrder = kLockedOrder});
    // The container gives the lock its position. The lock then moves to the reel's own node, so
    // that it stays in place while the containers roll.
    Place(HandleIconId(lock->IconId), *lock).GetNode().SetParent(&GetNode(), Keep::World);
    // Recorded at once: if a cancel ends the loop early, UnlockIcons can still find the locks made
    // so far.
    lockedIconViewEntities.push_back(lock);
    newLocks.push_back(lock);
  }
  if (const auto animation = GetNode().GetComponent<ILockIconsReelViewAnimation>()) {
    co_await animation->AnimateLockIcons(std::move(newLocks));
  }
}

Task<> MachineReelView::UnlockIcons(CancellationToken token) {
  if (token.IsCancelled()) co_return;
  if (const auto animation = GetNode().GetComponent<ILockIconsReelViewAnimation>()) {
    co_await animation->AnimateUnlockIcons(lockedIconViewEntities);
  }
  // The token may have been cancelled during the animation. The locks then stay in the list for a
  // later call.
  if (token.IsCancelled()) co_return;
  for (const auto& lock : std::exchange(lockedIconViewEntities, {})) {
    iconViewsFactory->ReturnToPool(ViewOf(lock->InstantiatedIcon));
  }
}

Vec2 MachineReelView::GetReelCenterPosition() const {
  // The origin is the top edge of the reel: with a pitch of 2 and three rows, the centre is 3
  // units below it.
  return GetNode().GetWorldTransform().Apply({0, -Pitch() * static_cast<float>(iconCount) / 2});
}

Handle<MachineReelIconView> MachineReelView::IconAt(int row) const {
  return ViewOf(ContainerAt(row).ReelIcon);
}

float MachineReelView::Pitch() const {
  // An icon 180 pixels high with an offset of 20, at 100 pixels per unit, gives a pitch of 2.
  return (iconSize.y + static_cast<float>(iconHeightOffset)) / static_cast<float>(iconPixelsPerUnit);
}

Vec2 MachineReelView::GetIconRealPosition(int row) const {
  // With icons 1.8 units high and a pitch of 2, row 0 is at -0.9, row 1 at -2.9 and the hidden row
  // at 1.1.
  return {0, -IconSizeInUnit().y / 2 - Pitch() * static_cast<float>(row)};
}

ReelIconContainerView& MachineReelView::ContainerAt(int row) const {
  // PositionId changes with every wrap, so a row cannot be used as an index into the list.
  for (const auto& iconContainer : iconContainers) {
    if (iconContainer->PositionId == row) return *iconContainer;
  }
  throw std::out_of_range(Format("Reel {0} has no row {1}", reelIndex, row));
}

// Leaves the container's ReelIcon to the caller, since a lock lies over an icon without taking its
// place.
MachineReelIconView& MachineReelView::Place(const std::string& iconId, MachineReelIconViewEntity& entity) {
  entity.Parent = &ContainerAt(entity.PositionIndex).GetNode();
  MachineReelIconView& view = *iconViewsFactory->GetIconView(iconId);
  entity.InstantiatedIcon = &view.GetNode();
  entity.IconSizeInUnit = IconSizeInUnit();
  view.SetViewEntity(entity);
  return view;
}

void MachineReelView::OnUpdateNextReelIcon(bool isFinalIcon) {
  // The wrapped container still holds the icon that left at the bottom, which goes back before a
  // new one is taken.
  iconViewsFactory->ReturnToPool(IconAt(kHiddenRow));

  // The result's own PositionIndex is its final row, but the icon enters at the hidden one. A
  // temporary entity is placed there, and its node and size are copied to the result.
  MachineReelIconViewEntity entering{.PositionIndex = kHiddenRow};
  if (isFinalIcon) {
    MachineReelIconViewEntity& result = *resultReelIconViewEntities.back();
    // Brings the next icon up to the back: a, b, c gives out c, b, a and is in its first order
    // again after three wraps. The reference above stays valid, because only the pointers move.
    std::ranges::rotate(resultReelIconViewEntities, resultReelIconViewEntities.end() - 1);
    Place(HandleIconId(result.IconId), entering);
    result.InstantiatedIcon = entering.InstantiatedIcon;
    result.IconSizeInUnit = entering.IconSizeInUnit;
  } else {
    Place(DrawRandomIconId(), entering);
  }
  ContainerAt(kHiddenRow).ReelIcon = entering.InstantiatedIcon;
}

const std::string& MachineReelView::DrawRandomIconId() const {
  // StartReelRotation refuses to roll with an empty list, so there is an icon to draw.
  return currentSpinIconsAssetConfigs[random->Range(0, static_cast<int>(currentSpinIconsAssetConfigs.size()))]->iconId;
}

void IconsReplacerMachineReelView::Inject(Ref<Container> origin, Ref<IIconReplacerConfigLoader> loader) {
  MachineReelView::Inject(std::move(origin));
  configLoader = std::move(loader);
}

void IconsReplacerMachineReelView::OnCreated() {
  MachineReelView::OnCreated();
  // Not awaited: until the config arrives, the list is empty and ids pass unchanged.
  LoadConfig().Detach();
}

Task<> IconsReplacerMachineReelView::LoadConfig() {
  const auto config = co_await configLoader->LoadIconReplacerConfig(slotName, DestroyToken());
  if (config) replaceIconIdConfigs = config->ReplaceIconIdConfigs;
}

// The mode is that of the last StartReelRotation, so re-spins, which start with false, swap
// nothing. The result may refer to the argument itself, which must outlive its use.
const std::string& IconsReplacerMachineReelView::HandleIconId(const std::string& iconId) const {
  if (!isFreeSpin) return iconId;
  const auto found = std::ranges::find(replaceIconIdConfigs, iconId, &ReplaceIconIdConfig::originIconId);
  return found == replaceIconIdConfigs.end() ? iconId : found->replacementIconId;
}

}  // namespace slot
