/*
 * Looks a processor up in its stage's list to set its switch and its order.
 */
#include "slot/pipeline/processor.h"

#include <algorithm>

namespace slot {

void BaseProcessor::Init(const std::vector<ProcessorConfig>& configs) {
  // `typeid` on the object gives the most derived class, so derived processors need entries of
  // their own.
  const auto entry = std::ranges::find(configs, TypeName(typeid(*this)), &ProcessorConfig::processorName);
  available = entry != configs.end() && entry->available;
  if (entry != configs.end()) order = static_cast<int>(entry - configs.begin());
}

}  // namespace slot
