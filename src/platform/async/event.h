#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/async/handler.h"
#include "platform/async/retainer.h"

namespace platform {

/// Names one subscription of one event; the way to remove a lambda.
enum class SubscriptionId : uint64_t { None };

struct EventBindings;

namespace detail {

class EventBase : private Retainer {
 public:
  EventBase() = default;
  EventBase(EventBase&& other) noexcept;
  virtual ~EventBase() = default;

  bool HasSubscribers() const;

  /// Each of these gives false if there was nothing to remove.
  bool Unsubscribe(SubscriptionId id);
  bool UnsubscribeAll(const Object* owner);
  bool Clear();

  /// The subscriptions that a template made, which a live copy makes again.
  std::shared_ptr<const EventBindings> templateBindings;

 protected:
  struct Subscription {
    SubscriptionId id;
    std::shared_ptr<const HandlerBase> handler;
    bool removed = false;
  };
  using Subscriptions = std::vector<std::shared_ptr<Subscription>>;

  SubscriptionId Add(std::shared_ptr<const HandlerBase> handler);
  SubscriptionId Find(const HandlerBase& handler) const;

  // Replaced on every change, so that raising the event needs no copy.
  std::shared_ptr<const Subscriptions> subscriptions;

 private:
  bool RemoveIf(const std::function<bool(const Subscription&)>& matches);
  void ReleaseRetained() override;

  uint64_t lastId = 0;
};

}  // namespace detail

/// A list of `Handler`s, called in the order of subscription: `button->onClick.Subscribe(this, &Shop::Buy)`.
/// A handler may subscribe, unsubscribe or destroy the event: one added meanwhile waits for the next time, one removed
/// meanwhile is skipped. A handler's error stops the rest and reaches whoever raised the event.
template <class... Args>
class Event : public detail::EventBase {
 public:
  using EventBase::Unsubscribe;

  SubscriptionId Subscribe(Handler<Args...> handler) {
    return Add(std::make_shared<Handler<Args...>>(std::move(handler)));
  }

  template <class Owner, class Callee>
  SubscriptionId Subscribe(Owner* owner, Callee callee) {
    return Subscribe(Handler<Args...>(owner, std::move(callee)));
  }

  template <class Callee>
  SubscriptionId Subscribe(Callee callee) {
    return Subscribe(Handler<Args...>(std::move(callee)));
  }

  bool Contains(const Handler<Args...>& handler) const { return Find(handler) != SubscriptionId::None; }

  /// Removes the latest subscription of that owner and member function.
  bool Unsubscribe(const Handler<Args...>& handler) { return Unsubscribe(Find(handler)); }

  template <class Owner, class Method>
  bool Unsubscribe(Owner* owner, Method method) {
    return Unsubscribe(Handler<Args...>(owner, method));
  }

  void operator()(const Args&... args) const {
    const auto current = subscriptions;
    if (!current) return;
    for (const auto& subscription : *current) {
      if (!subscription->removed) static_cast<const Handler<Args...>&>(*subscription->handler)(args...);
    }
  }
};

}  // namespace platform
