/*
 * Counts objects per thread, hands out strong references and makes destroy tokens on demand. The
 * count holds only if an object dies on the thread that made it.
 */
#include "platform/async/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace platform {
namespace {

thread_local size_t liveObjects = 0;

}  // namespace

Object::Object() {
  ++liveObjects;
}

Object::~Object() {
  --liveObjects;
}

size_t Object::LiveCount() {
  return liveObjects;
}

Ref<Object> Object::Pin() const {
  // The weak reference is set only after `make_shared` has run the constructor, so this fails
  // inside one.
  if (auto self = const_cast<Object*>(this)->weak_from_this().lock()) return self;
  throw std::logic_error(TypeName(typeid(*this)) +
                         " has no owner: create it with Make, and subscribe or start coroutines in OnConstructed "
                         "rather than in the constructor");
}

CancellationToken Destructible::DestroyToken() const {
  if (!destroySource) {
    destroySource = std::make_unique<CancellationSource>();
    // `CancelDestroyToken` may have run before there was a source to cancel.
    if (destroyed) destroySource->Cancel();
  }
  return destroySource->Token();
}

void Destructible::CancelDestroyToken() {
  if (destroySource) destroySource->Cancel();
}

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  std::string name;
  for (std::string_view rest = demangled ? demangled.get() : type.name(); !rest.empty();) {
    if (rest.starts_with("::")) {
      // Drops the qualifier just read: `a::B<c::D>` is cut to `B<c`, then `B<`, and ends as
      // `B<D>`. `(anonymous namespace)` contains a space, so it is cut at its parenthesis instead.
      const size_t scope = name.ends_with(')') ? name.rfind('(') : name.find_last_of("<, ") + 1;
      name.erase(scope);
      rest.remove_prefix(2);
    } else {
      name += rest.front();
      rest.remove_prefix(1);
    }
  }
  return name;
}

}  // namespace platform
