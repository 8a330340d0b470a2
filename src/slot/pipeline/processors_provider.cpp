/*
 * Takes the processor lists of the five stages and, on request, gives each processor its stage's
 * configs and sorts the list by the order it then reports. The lists stay in this object between
 * calls and are sorted in place, so a later call starts from the sequence the earlier one left.
 */
#include "slot/pipeline/processors_provider.h"

#include <algorithm>

namespace slot {
namespace {

template <class Stage>
void Arrange(Processors<Stage>& processors, const std::vector<ProcessorConfig>& configs) {
  for (const auto& processor : processors) processor->Init(configs);
  // Order() is read only once the whole list has been through Init, so it reflects the configs
  // just given. Equal orders keep their present sequence: 2, 1, 1 becomes 1, 1, 2 with the two
  // ones as they stood.
  std::ranges::stable_sort(processors, {}, [](const auto& processor) { return processor->Order(); });
}

}  // namespace

SpinProcessorsProvider::SpinProcessorsProvider(Processors<ISlotSpinProcessor> spinProcessors,
                                               Processors<ISlotSpinPostProcessor> postProcessors,
                                               Processors<ISlotSpinPreProcessor> preProcessors,
                                               Processors<ISlotEntryProcessor> entryProcessors,
                                               Processors<IReelStopSlotProcessor> reelStopSlotProcessors,
                                               Ref<ISlotLoader> slotLoader)
    : slotLoader(std::move(slotLoader)),
      entryProcessors(std::move(entryProcessors)),
      postProcessors(std::move(postProcessors)),
      preProcessors(std::move(preProcessors)),
      spinProcessors(std::move(spinProcessors)),
      reelStopSlotProcessors(std::move(reelStopSlotProcessors)) {}

void SpinProcessorsProvider::InitProcessors() {
  const auto config = slotLoader->GetSlotProcessorsConfig();
  Arrange(postProcessors, config->PostProcessorConfigs);
  Arrange(preProcessors, config->PreProcessorConfigs);
  Arrange(spinProcessors, config->SpinProcessorConfigs);
  Arrange(reelStopSlotProcessors, config->ReelStopProcessorConfigs);
  Arrange(entryProcessors, config->SlotEntryProcessorConfigs);
}

}  // namespace slot
