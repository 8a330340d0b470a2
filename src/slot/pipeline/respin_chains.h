#pragma once

#include "slot/loading/slot_loader.h"
#include "slot/pipeline/processor.h"

// The two kinds of chain that a spin's reply can carry. Both leave the last screen in the entity, so the steps after
// them present the outcome of the whole chain. Neither can be skipped.

namespace slot {

/// The steps of which both chains are made.
class ReSpinChainProcessor : public BaseProcessor, public ISlotSpinPostProcessor {
 public:
  ReSpinChainProcessor(Ref<ISlotLoader> slotLoader, Ref<IFXManager> fxManager)
      : slotLoader(std::move(slotLoader)), fxManager(std::move(fxManager)) {}

 protected:
  using CellTest = std::function<bool(size_t reel, const MachineReelIconViewEntity& icon)>;

  struct LockStep {
    size_t iconCount = 0;  // with those that were locked before
    Task<> animation;
  };

  const std::vector<Handle<MachineReelView>>& Reels() const { return slotLoader->GetMachineView()->MachineReelViews(); }

  /// Locks the cells that pass the test, and with them every reel that has no other.
  LockStep LockCells(const MachineViewEntity& screen, const CellTest& sticks, const CancellationToken& token);
  /// Rolls what is not locked onto that screen, and leaves a moment to look at it.
  Task<> ReSpin(Ref<MachineViewEntity> screen, ReelStopCallback onReelStop, CancellationToken token);
  Task<> UnlockAll(CancellationToken token);
  /// To dismiss at a chain's end. A chain that fails must not leave its locks over the spins that follow.
  ScopeExit UnlockOnFailure(const CancellationToken& token);

  Ref<ISlotLoader> slotLoader;
  Ref<IFXManager> fxManager;
};

/// The first reel stays, and so does every wild and hidden icon that lands. The others stop one by one, each under
/// the anticipation effect, while the panel counts down.
class LockedFirstReelReSpinsPostProcessor final : public ReSpinChainProcessor {
 public:
  using ReSpinChainProcessor::ReSpinChainProcessor;

  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken token) override;

 private:
  Task<> LockIcons(const MachineViewEntity& screen, const CancellationToken& token);
  void StartAnticipation();
  void OnReelStop(int reelIndex, const CancellationToken& token);
  /// Moves the effect to the first reel from `firstIndex` on that rolls, and gives that reel.
  std::optional<int> AnticipateFrom(int firstIndex);
  float DelayBeforeStart(int reelIndex) const;

  size_t lastLockedIconCount = 0;
  int reelStoppedCount = 0;
};

/// The reply marks the cells that stay through the next re-spin. The points bar counts the re-spins.
class FrozenElementsReSpinsPostProcessor final : public ReSpinChainProcessor {
 public:
  using ReSpinChainProcessor::ReSpinChainProcessor;

  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken token) override;

 private:
  Task<> LockIcons(const FrozenElementsSlotViewEntity& step, const CancellationToken& token);
};

/// Empties the points bar after every spin.
class ReSpinsProgressBarPostProcessor final : public BaseProcessor, public ISlotSpinPostProcessor {
 public:
  explicit ReSpinsProgressBarPostProcessor(Ref<ISlotLoader> slotLoader) : slotLoader(std::move(slotLoader)) {}

  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken token) override;

 private:
  Ref<ISlotLoader> slotLoader;
};

}  // namespace slot
