#pragma once

#include "slot/model/entities.h"

namespace slot {

/// Adds one feature's decorator entity, if the slot or the spin has that feature. In a state built without a spin the
/// action is empty.
class ISlotViewEntityDecoratorBuilder : public virtual Object {
 public:
  virtual void BuildDecorator(SlotViewEntity& entity, const SlotSpinActionDataDto& action, const SlotDto& game) = 0;
};

/// Binds every builder, in the order in which they run.
void BindDecoratorBuilders(Container& container);

}  // namespace slot
