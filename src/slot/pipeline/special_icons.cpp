/*
 * Post-spin steps that act on particular icons of the screen held in the entity. Each picks its
 * icons, starts their animations and waits for them before passing the entity on. Unboxing also
 * rewrites icon ids in that screen, so steps that read it later get the revealed icons.
 */
#include "slot/pipeline/special_icons.h"

#include "platform/async/when_all.h"
#include "slot/machine/flying_tags.h"
#include "slot/machine/icon_view.h"
#include "slot/machine/reel_view.h"
#include "slot/pipeline/icon_celebration.h"

namespace slot {

EntityTask UnboxHiddenIconPostProcessor::Process(Ref<SlotViewEntity> entity, CancellationToken token) {
  const auto hidden = entity->GetDecoratorEntity<HiddenIconsSlotViewEntity>();
  if (!hidden || !hidden->HasHidden) co_return entity;

  const auto& reels = slotLoader->GetMachineView()->MachineReelViews();
  std::vector<Task<>> replacements;
  for (const auto& reel : entity->MachineViewEntity->Reels) {
    for (const auto& icon : reel->Icons) {
      if (icon->IconId != IconIds::kHidden) continue;
      // The id changes before ReplaceIcon is handed this same entity, which must already name the
      // revealed icon.
      icon->IconId = hidden->HiddenIconId;
      // The list is empty only at the first hidden icon, so three boxes give one sound. It is
      // played before the replacement of that icon is requested.
      if (replacements.empty()) icon->InstantiatedIcon->GetComponent<IMachineReelIconView>()->PlayIconSound();
      replacements.push_back(reels[reel->ReelIndex]->ReplaceIcon(icon));
    }
  }
  co_await WhenAll(std::move(replacements)).Until(token);
  co_return entity;
}

// Does not test for the bonus game itself; IsAvailable does that, so the caller has to ask it
// first.
EntityTask AnimateBonusIconsPostProcessor::Process(Ref<SlotViewEntity> entity, CancellationToken token) {
  co_await CelebrateIcons(entity->MachineViewEntity, IconIds::kBonus, IconSounds::FirstIcon, token);
  co_return entity;
}

FlyingTagsPostProcessor::FlyingTagsPostProcessor(Ref<ISlotLoader> slotLoader,
                                                 Ref<IFlyingTagAnimationLoader> flyingTagAnimationLoader,
                                                 Ref<ITaggedIconIdsConfigLoader> taggedIconIdsConfigLoader,
                                                 Ref<ISceneObjectHelper> sceneObjectHelper)
    : slotLoader(std::move(slotLoader)),
      flyingTagAnimationLoader(std::move(flyingTagAnimationLoader)),
      taggedIconIdsConfigLoader(std::move(taggedIconIdsConfigLoader)),
      sceneObjectHelper(std::move(sceneObjectHelper)) {}

EntityTask FlyingTagsPostProcessor::Process(Ref<SlotViewEntity> entity, CancellationToken token) {
  const auto config = co_await taggedIconIdsConfigLoader->GetTaggedIconIdsConfig(entity->Name, token).Until(token);
  const auto icons = IconViewsOf<TaggedMachineReelIconView>(*entity->MachineViewEntity, config->ActiveTaggedIconsIds);
  // Leaves before the animation is loaded, so a screen without active tags costs no load.
  if (icons.empty()) co_return entity;

  const auto source = co_await flyingTagAnimationLoader->LoadFlyingTagAnimation(entity->Name, token).Until(token);
  // Asked for once per spin, so all the tags fly to the same point.
  const Vec2 target = slotLoader->GetFlyingTargets()->GetNextFlyingTargetPosition();
  std::vector<Handle<FlyingTagAnimationView>> tags;
  std::vector<Task<>> flights;
  for (const auto& icon : icons) {
    // Not under the icon, or the mask of the reels would cut the flight short.
    const auto tag = sceneObjectHelper->InstantiateObjectWithComponentInScene<FlyingTagAnimationView>(source);
    // The tag is no child of the icon, so the icon's local tag position is turned into world
    // space. This has to precede Animate, which sets off from there.
    tag->GetNode().SetWorldPosition(icon->GetNode().GetWorldTransform().Apply(icon->TagPosition()));
    icon->HideTag();
    tags.push_back(tag);
    flights.push_back(tag->Animate(target, token));
  }
  // The flights hold the token themselves, so this wait has no Until. The tags may be destroyed
  // only once the flights have ended.
  co_await WhenAll(std::move(flights));
  for (const auto& tag : tags) {
    // A tag's handle can have become empty during the flight, for example when its scene goes
    // away.
    if (tag) tag->GetNode().Destroy();
  }
  co_return entity;
}

}  // namespace slot
