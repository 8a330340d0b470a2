#pragma once

#include "slot/model/entities.h"

namespace slot {

/// Turns the open slot's records into entities. Every call builds new ones; after a failure, which is logged, it gives
/// null.
///
/// A slot that has never been played shows a placeholder screen: icons "1" to "4" at random, in `rowCounts`, the shape
/// of the slot's machine (its rows on each reel). One manager draws them once, so the states that it builds for a visit
/// show the same placeholder until the first spin's screen replaces it.
class ISlotManager : public virtual Object {
 public:
  /// From the last reply, without a request.
  virtual Task<Ref<SlotViewEntity>> GetSlotCurrentState(std::vector<int> rowCounts) = 0;
  virtual Task<Ref<SlotViewEntity>> GetSlotBackendState(std::vector<int> rowCounts) = 0;
  virtual Task<Ref<SlotViewEntity>> Spin(SlotSpinEntity spinEntity) = 0;
  virtual Task<bool> IsSpinAvailable(SlotSpinEntity spinEntity) = 0;
  virtual Task<SlotHourlyBonusViewEntity> GetSlotHourlyBonusViewEntity() = 0;
  virtual Task<SlotMissionsViewEntity> GetSlotMissionsViewEntity() = 0;
};

/// Binds the manager, its service and its decorator builders.
void BindSlotManager(Container& container);

}  // namespace slot
