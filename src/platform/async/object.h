#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/async/cancellation.h"

namespace platform {

template <class T>
using Ref = std::shared_ptr<T>;

class Destructible;

/// The virtual base of every interface, and of every class with member coroutines or subscriptions: it is how a task
/// or an event keeps the object alive. An `Object` is made by `Make` or by the container, never on the stack.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// Runs right after the constructor. From here on the object can subscribe and start its own coroutines.
  virtual void OnConstructed() {}

  /// Not null for nodes and components, which others hold weakly.
  virtual const Destructible* AsDestructible() const { return nullptr; }

  /// A strong reference to this object. Throws if nothing owns it (yet).
  Ref<Object> Pin() const;

  /// How many objects exist on this thread; a figure that keeps growing is a leak.
  static size_t LiveCount();
};

template <class T, class... Args>
Ref<T> Make(Args&&... args) {
  auto object = std::make_shared<T>(std::forward<Args>(args)...);
  if constexpr (std::is_base_of_v<Object, T>) static_cast<Object&>(*object).OnConstructed();
  return object;
}

/// `RefTo(this)`: a strong reference of the pointer's own type.
template <class T>
Ref<T> RefTo(T* object) {
  return Ref<T>(object->Pin(), object);
}

/// An object whose life ends when its owner says so, whoever still refers to it. Its coroutines end with it, as
/// cancelled, and its subscriptions fall silent.
class Destructible : public virtual Object {
 public:
  const Destructible* AsDestructible() const final { return this; }

  bool IsDestroyed() const { return destroyed; }

  /// Cancelled when this object is destroyed.
  CancellationToken DestroyToken() const;

 protected:
  /// Destruction takes two steps, so that a whole subtree tests as gone before any waiter hears of it.
  void MarkDestroyed() { destroyed = true; }
  void CancelDestroyToken();

 private:
  bool destroyed = false;
  mutable std::unique_ptr<CancellationSource> destroySource;  // most objects never need one
};

/// A type's name as the source spells it, without namespaces: "CollectPopupView", "ISessionStorage<UserDataDto>".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}

}  // namespace platform
