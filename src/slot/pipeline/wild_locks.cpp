/*
 * Holds the reels that show a wild during free spins, grows a larger wild over them, and frees
 * them after the series. The two holding processors follow one path: rearm the flag, leave if the
 * spin does not count, run ExpandWilds, then play the full-size wild if it is due. The hiding
 * processor shares no members with them. What links the three is IsLocked on the reel views and
 * the wild objects parented to those views.
 */
#include "slot/pipeline/wild_locks.h"

#include <algorithm>

#include "platform/async/when_all.h"
#include "slot/machine/full_reel_wild.h"
#include "slot/machine/reel_view.h"

namespace slot {
namespace {

constexpr size_t kVisibleRows = 3;
constexpr int kFullSizeReelCount = 3;
constexpr size_t kMiddleReel = 2;
constexpr int kSpinsInNewSeries = 7;

// Looks at the first three entries of the reel, or fewer if it has fewer, and gives the first wild
// of either kind. Null means that the reel has nothing to expand.
Ref<MachineReelIconViewEntity> FindWild(const MachineReelViewEntity& reel) {
  for (size_t row = 0; row < std::min(kVisibleRows, reel.Icons.size()); ++row) {
    const std::string& id = reel.Icons[row]->IconId;
    if (id == IconIds::kWild || id == IconIds::kFreeSpinsWild) return reel.Icons[row];
  }
  return nullptr;
}

std::vector<Handle<FullReelWildAnimationView>> WildsOn(const MachineReelView& reel) {
  return reel.GetNode().GetComponentsInChildren<FullReelWildAnimationView>();
}

}  // namespace

WildReelLockProcessor::WildReelLockProcessor(Ref<ISceneObjectHelper> sceneObjectHelper, Ref<ISlotLoader> slotLoader,
                                             Ref<IExpandedWildLoader> wildLoader)
    : sceneObjectHelper(std::move(sceneObjectHelper)),
      slotLoader(std::move(slotLoader)),
      wildLoader(std::move(wildLoader)) {}

bool WildReelLockProcessor::HoldsThreeReels() const {
  const auto isHeld = [](const Handle<MachineReelView>& reel) { return reel->IsLocked; };
  // The count must be exactly three, so two held reels and four held reels both give false.
  return std::ranges::count_if(slotLoader->GetMachineView()->MachineReelViews(), isHeld) == kFullSizeReelCount;
}

void WildReelLockProcessor::RearmFullSizeWild() {
  // With three reels still held the flag survives, and the animation does not repeat on the next
  // spin. Once the reels have been freed, the count is 0 and the flag is cleared for a later
  // series.
  if (!HoldsThreeReels()) bigWildAnimationPlayed = false;
}

bool WildReelLockProcessor::IsFullSizeWildDue() const {
  return !bigWildAnimationPlayed && HoldsThreeReels();
}

Task<std::vector<Task<>>> WildReelLockProcessor::ExpandWilds(Ref<SlotViewEntity> entity, CancellationToken token) {
  std::vector<Task<>> shows;
  for (const auto& reelEntity : entity->MachineViewEntity->Reels) {
    const Handle<MachineReelView> reel = slotLoader->GetMachineView()->MachineReelViews()[reelEntity->ReelIndex];
    const auto icon = FindWild(*reelEntity);
    // A held reel already carries its wild, so skipping it prevents a second one on top.
    if (!icon || reel->IsLocked) continue;

    reel->IsLocked = true;
    const Ref<Template> source = co_await wildLoader->LoadExpandedWildTemplate(entity->Name, token).Until(token);
    const auto wild = sceneObjectHelper->InstantiateObjectWithComponentInScene<FullReelWildAnimationView>(source);
    reel->InjectObjectAsChild(wild->GetNode());
    // The wild starts over the icon it grows from, and is given the reel's center for the
    // animation.
    wild->GetNode().SetWorldPosition(icon->InstantiatedIcon->GetWorldPosition());
    shows.push_back(wild->ShowFullReelWildAnimation(icon->PositionIndex, reel->GetReelCenterPosition(), token));
  }
  co_return shows;
}

// The name is taken by value because the coroutine still needs its own copy after it suspends.
Task<> WildReelLockProcessor::PlayFullSizeWild(std::string slotName, CancellationToken token) {
  // Set ahead of the load, so that IsFullSizeWildDue is already false while the template is on its
  // way.
  bigWildAnimationPlayed = true;
  const Ref<Template> source = co_await wildLoader->LoadFullSizeWild(slotName, token).Until(token);
  const auto reels = slotLoader->GetMachineView()->MachineReelViews();
  for (const auto& reel : reels) {
    // The reels' own wilds are stopped only once the template is there, and before the full-size
    // wild becomes a child of the middle reel, where this search would find it too.
    for (const auto& wild : WildsOn(*reel)) wild->StopFullReelWildAnimation();
  }
  const auto wild = sceneObjectHelper->InstantiateObjectWithComponentInScene<FullReelWildAnimationView>(source);
  // Three held reels mean that there are at least three, so index 2 exists.
  reels.at(kMiddleReel)->InjectObjectAsChild(wild->GetNode());
  co_await wild->ShowFullReelWildAnimation(0, reels[kMiddleReel]->GetReelCenterPosition(), token);
}

EntityTask ShowWildIconsReelLockPostProcessor::Process(Ref<SlotViewEntity> entity, CancellationToken token) {
  RearmFullSizeWild();
  if (entity->SpinResultViewEntity && !entity->FreeSpinsViewEntity->WasLastSpinFreeSpin) co_return entity;

  const auto shows = co_await ExpandWilds(entity, token);
  co_await WhenAll(shows).Until(token);
  if (IsFullSizeWildDue()) co_await PlayFullSizeWild(entity->Name, token);
  co_return entity;
}

EntityTask SlotEntryShowWildIconsReelLockProcessor::Process(Ref<SlotViewEntity> entity, CancellationToken token) {
  RearmFullSizeWild();
  // Before the first free spin, the screen is that of the paid spin that won the series.
  const FreeSpinsViewEntity& freeSpins = *entity->FreeSpinsViewEntity;
  if (!freeSpins.IsFreeSpins() || freeSpins.FreeSpinAmount == kSpinsInNewSeries) co_return entity;

  const auto shows = co_await ExpandWilds(entity, token);
  // On entry the single wilds are not waited for when the full-size one is due, since
  // PlayFullSizeWild stops them itself. After a spin, the other processor lets them finish first.
  co_await (IsFullSizeWildDue() ? PlayFullSizeWild(entity->Name, token) : WhenAll(shows));
  co_return entity;
}

EntityTask HideWildIconsReelLockPostProcessor::Process(Ref<SlotViewEntity> entity, CancellationToken) {
  // A last free spin that wins new ones continues the series, so its reels must stay held.
  const bool wonFreeSpins = entity->SpinResultViewEntity && entity->SpinResultViewEntity->FreeSpinsAmount != 0;
  if (wonFreeSpins || entity->FreeSpinsViewEntity->IsFreeSpins()) return CompletedTask(entity);

  for (const auto& reelEntity : entity->MachineViewEntity->Reels) {
    MachineReelView& reel = *slotLoader->GetMachineView()->MachineReelViews()[reelEntity->ReelIndex];
    if (!reel.IsLocked) continue;
    for (const auto& wild : WildsOn(reel)) {
      // The wild was a child of the reel. Under the first icon it moves with that icon, and
      // keeping the world transform stops it from jumping when the parent changes.
      wild->GetNode().SetParent(reelEntity->Icons.front()->InstantiatedIcon, Keep::World);
      wild->StopFullReelWildAnimation();
    }
    reel.IsLocked = false;
  }
  return CompletedTask(entity);
}

}  // namespace slot
