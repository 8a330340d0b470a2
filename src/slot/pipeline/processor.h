#pragma once

#include "slot/model/entities.h"

// Everything around a spin is done by processors, in five stages: entry, pre-spin, spin, reel-stop and post-spin. A
// processor derives from `BaseProcessor` and from its stage's marker, and is bound as that marker:
//
//   class WinPostProcessor final : public BaseProcessor, public ISlotSpinPostProcessor { ... };
//   container.Bind<ISlotSpinPostProcessor, WinPostProcessor>();
//
// The slot's "ProcessorsConfig" says, by class name, which of them run and in what order. They are made anew for each
// visit, before the slot has loaded, so they ask `ISlotLoader` for views only when they run.

namespace slot {

using EntityTask = Task<Ref<SlotViewEntity>>;

/// The contract of all processors, and the marker of the spin stage.
class ISlotSpinProcessor : public virtual Object {
 public:
  virtual int Order() const = 0;
  /// Takes its place and its switch from its stage's list.
  virtual void Init(const std::vector<ProcessorConfig>& configs) = 0;
  /// An override adds a condition to the base's answer.
  virtual bool IsAvailable(const SlotViewEntity& entity) const = 0;
  /// Gives the entity with which the stage goes on. The token is the visit's. An error ends the spin.
  virtual EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken token) = 0;
  /// Ends at once whatever it still shows. Called on every post-spin processor, available or not, at each press.
  virtual void Skip() = 0;
};

class ISlotEntryProcessor : public virtual ISlotSpinProcessor {};
class ISlotSpinPreProcessor : public virtual ISlotSpinProcessor {};
class ISlotSpinPostProcessor : public virtual ISlotSpinProcessor {};

class IReelStopSlotProcessor : public virtual ISlotSpinProcessor {
 public:
  /// Runs for each reel as it stops, and nobody waits for it. A quick stop also cancels the token.
  virtual EntityTask ProcessReelStop(Ref<SlotViewEntity> entity, int reelIndex, CancellationToken token) = 0;
};

/// A processor that does nothing, and is off until a config names its class.
class BaseProcessor : public virtual ISlotSpinProcessor {
 public:
  int Order() const override { return order; }
  void Init(const std::vector<ProcessorConfig>& configs) override;
  bool IsAvailable(const SlotViewEntity&) const override { return available; }
  EntityTask Process(Ref<SlotViewEntity> entity, CancellationToken) override { return CompletedTask(entity); }
  void Skip() override {}

 protected:
  bool available = false;

 private:
  int order = 0;
};

}  // namespace slot
