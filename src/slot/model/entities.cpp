/*
 * Builds screens of icon entities from grids of ids, and answers questions about their shape and
 * the bonus bar.
 */
#include "slot/model/entities.h"

namespace slot {

Ref<MachineViewEntity> MachineViewEntity::FromGrid(const Grid& grid) {
  const auto screen = Make<MachineViewEntity>();
  for (const auto& iconIds : grid) {
    const auto reel = Make<MachineReelViewEntity>();
    reel->ReelIndex = static_cast<int>(screen->Reels.size());
    for (const std::string& iconId : iconIds) {
      // The size before the push is the row, so rows start at 0 and the hidden row -1 is not made
      // here.
      const int row = static_cast<int>(reel->Icons.size());
      reel->Icons.push_back(Make<MachineReelIconViewEntity>(MachineReelIconViewEntity{row, iconId}));
    }
    screen->Reels.push_back(reel);
  }
  return screen;
}

std::vector<int> MachineViewEntity::RowCounts() const {
  std::vector<int> counts;
  for (const auto& reel : Reels) counts.push_back(static_cast<int>(reel->Icons.size()));
  return counts;
}

bool SlotViewEntity::IsBonusGameAvailable() const {
  const auto& bar = *ProgressBarViewEntity;
  // Without the first test, a bar with no maximum would pass as full, since 0 >= 0.
  return bar.BonusBarMax != 0 && bar.BonusBarLevel >= bar.BonusBarMax;
}

}  // namespace slot
