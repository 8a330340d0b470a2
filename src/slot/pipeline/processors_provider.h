/*
 * Owns the processors of each pipeline stage and lends them out as read-only lists. InitProcessors
 * has to run after a slot has loaded and before the lists are walked, since it configures and
 * sorts them. It removes nothing, so whoever walks a list also meets processors that the slot does
 * not use.
 */
#pragma once

#include "slot/loading/slot_loader.h"
#include "slot/pipeline/processor.h"

namespace slot {

template <class Stage>
using Processors = std::vector<Ref<Stage>>;

/// The five stages of one visit. Each holds every processor bound for it, whether the slot uses it or not.
class ISpinProcessorsProvider : public virtual Object {
 public:
  /// Switches the processors on and orders them, by the config of the slot that has just loaded.
  virtual void InitProcessors() = 0;

  // These getters return the member lists themselves, not copies. A reference taken earlier shows
  // the new order after InitProcessors, but a loop over a list must not be under way during that
  // call, as the sort moves the elements beneath it.
  virtual const Processors<ISlotEntryProcessor>& SlotEntryProcessors() const = 0;
  virtual const Processors<ISlotSpinPreProcessor>& PreSpinProcessors() const = 0;
  virtual const Processors<ISlotSpinProcessor>& SpinProcessors() const = 0;
  virtual const Processors<IReelStopSlotProcessor>& ReelStopProcessors() const = 0;
  virtual const Processors<ISlotSpinPostProcessor>& PostSpinProcessors() const = 0;
};

class SpinProcessorsProvider final : public ISpinProcessorsProvider {
 public:
  SpinProcessorsProvider(Processors<ISlotSpinProcessor> spinProcessors,
                         Processors<ISlotSpinPostProcessor> postProcessors,
                         Processors<ISlotSpinPreProcessor> preProcessors,
                         Processors<ISlotEntryProcessor> entryProcessors,
                         Processors<IReelStopSlotProcessor> reelStopSlotProcessors, Ref<ISlotLoader> slotLoader);

  void InitProcessors() override;

  const Processors<ISlotEntryProcessor>& SlotEntryProcessors() const override { return entryProcessors; }
  const Processors<ISlotSpinPreProcessor>& PreSpinProcessors() const override { return preProcessors; }
  const Processors<ISlotSpinProcessor>& SpinProcessors() const override { return spinProcessors; }
  const Processors<IReelStopSlotProcessor>& ReelStopProcessors() const override { return reelStopSlotProcessors; }
  const Processors<ISlotSpinPostProcessor>& PostSpinProcessors() const override { return postProcessors; }

 private:
  // Asked for the config at each InitProcessors call and not in the constructor, so one provider
  // can serve slot after slot.
  Ref<ISlotLoader> slotLoader;
  Processors<ISlotEntryProcessor> entryProcessors;
  Processors<ISlotSpinPostProcessor> postProcessors;
  Processors<ISlotSpinPreProcessor> preProcessors;
  Processors<ISlotSpinProcessor> spinProcessors;
  Processors<IReelStopSlotProcessor> reelStopSlotProcessors;
};

}  // namespace slot
