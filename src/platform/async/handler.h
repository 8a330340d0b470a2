#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/async/object.h"

namespace platform {
namespace detail {

/// The owner and identity of a handler.
class HandlerBase {
 public:
  /// False once the owning node or component is destroyed.
  bool IsAlive() const { return !destructible || (!weakOwner.expired() && !destructible->IsDestroyed()); }
  bool IsOwnedBy(const Object* object) const { return owner && owner == object && IsAlive(); }

  /// The same owner and member function. A lambda equals nothing.
  bool IsSameAs(const HandlerBase& other) const {
    return IsOwnedBy(other.owner) && method == other.method && method != Method();
  }

 protected:
  HandlerBase() = default;
  explicit HandlerBase(const Object* owner);

  using Method = std::array<char, 2 * sizeof(void*)>;
  Method method{};

 private:
  const Object* owner = nullptr;
  const Destructible* destructible = nullptr;
  Ref<Object> strongOwner;
  std::weak_ptr<Object> weakOwner;
};

}  // namespace detail

/// Something to call, with its owner: a plain owner is held strongly, a node or component weakly. The callee takes all
/// the arguments or none. It may be a coroutine, which then runs detached.
template <class... Args>
class Handler : public detail::HandlerBase {
 public:
  /// A member function, or a lambda that belongs to `owner` and may therefore capture it.
  template <class Owner, class Callee>
  Handler(Owner* owner, Callee callee) : HandlerBase(owner) {
    if constexpr (std::is_member_function_pointer_v<Callee>) {
      static_assert(sizeof callee == sizeof method);
      std::memcpy(method.data(), &callee, sizeof callee);
      call = [owner, callee]([[maybe_unused]] const Args&... args) {
        if constexpr (std::is_invocable_v<Callee, Owner*, const Args&...>) {
          (void)(owner->*callee)(args...);
        } else {
          (void)(owner->*callee)();
        }
      };
    } else {
      Adapt(std::move(callee));
    }
  }

  /// A lambda without owner, which must hold whatever it uses.
  template <class Callee>
    requires(!std::is_base_of_v<HandlerBase, Callee>)
  explicit Handler(Callee callee) {
    Adapt(std::move(callee));
  }

  void operator()(const Args&... args) const {
    if (IsAlive()) call(args...);
  }

 private:
  template <class Callee>
  void Adapt(Callee callee) {
    call = [callee = std::move(callee)]([[maybe_unused]] const Args&... args) mutable {
      if constexpr (std::is_invocable_v<Callee&, const Args&...>) {
        (void)callee(args...);
      } else {
        (void)callee();
      }
    };
  }

  std::function<void(const Args&...)> call;
};

}  // namespace platform
