#pragma once

#include "slot/model/entities.h"

namespace slot {

/// Turns the open slot's records into entities. Every call builds new ones; after a failure, which is logged, it gives
/// null. `slotId` is the slot's name, and only chooses the screen of a slot that has never been played.
class ISlotManager : public virtual Object {
 public:
  /// From the last reply, without a request.
  virtual Task<Ref<SlotViewEntity>> GetSlotCurrentState(std::string slotId) = 0;
  virtual Task<Ref<SlotViewEntity>> GetSlotBackendState(std::string slotId) = 0;
  virtual Task<Ref<SlotViewEntity>> Spin(SlotSpinEntity spinEntity) = 0;
  virtual Task<bool> IsSpinAvailable(SlotSpinEntity spinEntity) = 0;
  virtual Task<SlotHourlyBonusViewEntity> GetSlotHourlyBonusViewEntity() = 0;
  virtual Task<SlotMissionsViewEntity> GetSlotMissionsViewEntity() = 0;
};

/// Binds the manager, its service and its decorator builders.
void BindSlotManager(Container& container);

}  // namespace slot
