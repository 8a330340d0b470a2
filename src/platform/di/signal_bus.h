#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "platform/async/event.h"

namespace platform {

class Container;

/// Delivers messages by their exact type, at once, in the order of subscription. A type must be declared before it is
/// used, here or on the bus of an ancestor container; misuse throws an error that names the type.
class SignalBus final : public virtual Object {
 public:
  explicit SignalBus(Ref<SignalBus> parent = nullptr) : parent(std::move(parent)) {}

  /// Binds a new bus in `container`, which must not have one of its own yet.
  static void Install(Container& container);

  template <class... Messages>
  void Declare() {
    (Add(typeid(Messages), std::make_shared<Event<Messages>>()), ...);
  }

  /// A message that nobody hears is a warning. A handler's error ends the delivery and comes out of this call.
  template <class Message>
  void Fire(const Message& message) const {
    const Event<Message>& event = EventOf<Message>();
    if (!event.HasSubscribers()) WarnUnheard(typeid(Message));
    event(message);
  }

  template <class Message>
  void Subscribe(Handler<Message> handler) {
    Event<Message>& event = EventOf<Message>();
    if (event.Contains(handler)) Refuse("That handler is already subscribed to ", typeid(Message));
    event.Subscribe(std::move(handler));
  }

  template <class Message>
  void Unsubscribe(const Handler<Message>& handler) {
    if (!EventOf<Message>().Unsubscribe(handler)) Refuse("That handler is not subscribed to ", typeid(Message));
  }

 private:
  template <class Message>
  Event<Message>& EventOf() const {
    return static_cast<Event<Message>&>(Find(typeid(Message)));
  }

  void Add(const std::type_info& type, std::shared_ptr<detail::EventBase> event);
  detail::EventBase& Find(const std::type_info& type) const;
  static void WarnUnheard(const std::type_info& type);
  [[noreturn]] static void Refuse(const char* reason, const std::type_info& type);

  Ref<SignalBus> parent;
  std::unordered_map<std::type_index, std::shared_ptr<detail::EventBase>> events;
};

}  // namespace platform
