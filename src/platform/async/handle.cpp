/*
 * Links a handle to an object that can be destroyed, keeping only a weak reference to its memory,
 * and words the error for using it without one.
 */
#include "platform/async/handle.h"

#include <stdexcept>

namespace platform::detail {

WeakTarget::WeakTarget(const Object* object) {
  if (!object) return;
  target = object->AsDestructible();
  if (!target) throw std::logic_error(TypeName(typeid(*object)) + " is no node or component: hold it by Ref");
  memory = object->Pin();
}

void WeakTarget::ThrowGone(const std::type_info& pointerType) const {
  std::string name = TypeName(pointerType);
  // Drops the star of the pointer type, so `Node*` is reported as `Handle<Node>`.
  name.pop_back();
  throw std::logic_error("Handle<" + name + "> was used " +
                         (target ? "after its object was destroyed" : "while empty"));
}

}  // namespace platform::detail
