/*
 * Keeps at most one event per message type on a bus and passes lookups it cannot answer to the
 * parent bus, up to the root.
 */
#include "platform/di/signal_bus.h"

#include <stdexcept>

#include "platform/di/container.h"
#include "platform/log/log.h"

namespace platform {

void SignalBus::Install(Container& container) {
  const Ref<SignalBus> inherited = container.GetParent() ? container.GetParent()->TryResolve<SignalBus>() : nullptr;
  // A bus that the parent also resolves is merely inherited. Only a different one means that this
  // container has its own.
  if (container.TryResolve<SignalBus>() != inherited) throw std::logic_error("The signal bus is already installed");
  container.BindInstance<SignalBus>(Make<SignalBus>(inherited));
}

void SignalBus::Add(const std::type_info& type, std::shared_ptr<detail::EventBase> event) {
  // Looks at this bus alone, so a type that an ancestor declares can be declared again here, and
  // `Find` then stops at this one.
  if (!events.emplace(type, std::move(event)).second) Refuse("Another installer has already declared ", type);
}

detail::EventBase& SignalBus::Find(const std::type_info& type) const {
  if (const auto found = events.find(type); found != events.end()) return *found->second;
  if (!parent) Refuse("No installer has declared the message ", type);
  return parent->Find(type);
}

void SignalBus::WarnUnheard(const std::type_info& type) {
  LogWarning("Nobody is subscribed to " + TypeName(type));
}

void SignalBus::Refuse(const char* reason, const std::type_info& type) {
  throw std::logic_error(reason + TypeName(type));
}

}  // namespace platform
