#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "platform/async/object.h"

namespace platform {
namespace detail {

/// The part of a handle that does not depend on its type.
class WeakTarget {
 public:
  WeakTarget() = default;
  explicit WeakTarget(const Object* object);

  bool IsAlive() const { return !memory.expired() && !target->IsDestroyed(); }
  [[noreturn]] void ThrowGone(const std::type_info& pointerType) const;

 private:
  std::weak_ptr<const Object> memory;
  const Destructible* target = nullptr;
};

}  // namespace detail

/// A weak reference to a node or component; T may be an interface that the component implements. It tests false once
/// the object is destroyed, and throws, rather than dangles, when it is used then.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : pointer(object), target(object) {}

  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Handle(const Handle<U>& other) : Handle(other.Get()) {}

  explicit operator bool() const { return target.IsAlive(); }

  /// The object, or null when there is none. Valid until the caller's next wait.
  T* Get() const { return target.IsAlive() ? pointer : nullptr; }

  T* operator->() const {
    if (!target.IsAlive()) target.ThrowGone(typeid(T*));
    return pointer;
  }
  T& operator*() const { return *operator->(); }

  /// The same object as another type; empty if it is not one.
  template <class U>
  Handle<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  /// Identity, also after destruction.
  bool operator==(const Handle& other) const { return pointer == other.pointer; }

 private:
  T* pointer = nullptr;
  detail::WeakTarget target;
};

}  // namespace platform
