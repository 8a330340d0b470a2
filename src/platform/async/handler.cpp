/*
 * Chooses weak or strong ownership once, at construction; the owner must not be null, as it is
 * used at once.
 */
#include "platform/async/handler.h"

namespace platform::detail {

HandlerBase::HandlerBase(const Object* owner) : owner(owner), destructible(owner->AsDestructible()) {
  if (destructible) {
    weakOwner = owner->Pin();
  } else {
    strongOwner = owner->Pin();
  }
}

}  // namespace platform::detail
