/*
 * Picks values out of the designer's configs, with a fallback where nothing fits.
 */
#include "slot/model/configs.h"

namespace slot {

Ref<const ReelAnimatorConfig> MachineReelsAnimatorConfig::Find(int reelIndex) const {
  for (const auto& config : reelAnimatorConfigs) {
    if (config && config->reelIndex == reelIndex) return config;
  }
  return nullptr;
}

Color MachineWinLinesConfig::GetNextColor() {
  if (availableColors.empty()) return {1, 1, 1, 1};
  // Wraps on the next call, not after the last colour: with two colours the indices read are 0, 1,
  // 0.
  if (currentColorIndex >= availableColors.size()) currentColorIndex = 0;
  return availableColors[currentColorIndex++];
}

std::vector<int> AnticipationConfig::AvailableReelIds() const {
  return availableReelIds.empty() ? std::vector{0, 1, 2, 3, 4, 5} : availableReelIds;
}

}  // namespace slot
