#pragma once

#include <functional>

#include "slot/model/entities.h"

// How the screen and the processors reach the reel machine. The views are components on the machine's top node.

namespace slot {

class MachineReelIconView;
class MachineReelView;

/// Takes the index of a reel that has stopped.
using ReelStopCallback = std::function<void(int)>;

class IMachineView : public virtual Object {
 public:
  /// From left to right.
  virtual const std::vector<Handle<MachineReelView>>& MachineReelViews() const = 0;
  /// Shows the opening screen. Its reels carry their configs, and one more icon for row -1.
  virtual void SetViewEntity(const Ref<MachineViewEntity>& machineViewEntity) = 0;
  /// Starts every reel. They roll until they are stopped.
  virtual void DoSpin(bool isFreeSpin, CancellationToken token) = 0;
  virtual void SetPausedState(bool pause) = 0;
  /// Completes when every reel stands on that screen. The anticipation may be null.
  virtual Task<> DoStopSpin(Ref<MachineViewEntity> machineViewEntity,
                            Ref<AnticipationViewEntity> anticipationViewEntity, ReelStopCallback reelStopCallback,
                            CancellationToken token) = 0;
  /// Starts the listed reels, and completes when they stand on that screen.
  virtual Task<> DoReSpin(std::vector<int> reelIds, Ref<MachineViewEntity> machineViewEntity,
                          Ref<AnticipationViewEntity> anticipationViewEntity, ReelStopCallback reelStopCallback,
                          CancellationToken token) = 0;
  virtual void QuickStop() = 0;
  virtual Task<> Animate() = 0;

  /// The number of visible rows on each reel.
  virtual std::vector<int> RowCounts() const = 0;
};

/// The pools of icon views, made anew for every visit.
class IReelIconViewsFactory : public virtual Object {
 public:
  virtual Task<> Init(std::string slotName, IconConfigs iconAssetConfigs, CancellationToken token) = 0;
  virtual Handle<MachineReelIconView> GetIconView(const std::string& iconId) = 0;
  virtual void ReturnToPool(const Handle<MachineReelIconView>& machineReelIconView) = 0;
};

/// The bonus bar, or the points bar of a chain of re-spins.
class IProgressBarView : public virtual Object {
 public:
  virtual void SetViewEntity(const ProgressBarViewEntity& entity) = 0;
  virtual Task<> UpdateProgressBar(ProgressBarViewEntity entity) = 0;
  virtual void Reset() = 0;
};

class IFreeSpinsPanelView : public virtual Object {
 public:
  virtual void SetFreeSpinsCount(int count) = 0;
  virtual void ShowFreeSpinsPanel() = 0;
  virtual void HideFreeSpinsPanel() = 0;
};

class IJackpotPanelView : public virtual Object {
 public:
  virtual void SetViewEntity(const JackpotViewEntity& entity, uint64_t bet) = 0;
};

class IReSpinsPanelView : public virtual Object {
 public:
  virtual void SetReSpinsAmount(int count) = 0;
  virtual void ShowPanel() = 0;
  virtual void HidePanel() = 0;
};

class IFlyingTargets : public virtual Object {
 public:
  /// In world space.
  virtual Vec2 GetNextFlyingTargetPosition() = 0;
};

/// A part of the machine whose look follows the slot's state.
class ISlotDecorView : public virtual Object {
 public:
  virtual void SetViewEntity(const SlotViewEntity& entity) = 0;
};

}  // namespace slot
