/*
 * Manages an event's subscriptions as a list that is replaced, never edited, so a call in progress
 * can go on walking the one it started with. `Add` and `RemoveIf` each build a new list, but the
 * entries are shared between old and new. That is how a removal shows in a list being walked.
 */
#include "platform/async/event.h"

#include <algorithm>

namespace platform::detail {

EventBase::EventBase(EventBase&& other) noexcept
    : templateBindings(std::move(other.templateBindings)),
      subscriptions(std::move(other.subscriptions)),
      lastId(other.lastId) {
  if (subscriptions) Retain();
}

bool EventBase::HasSubscribers() const {
  return subscriptions &&
         std::ranges::any_of(*subscriptions, [](const auto& each) { return each->handler->IsAlive(); });
}

bool EventBase::Unsubscribe(SubscriptionId id) {
  return RemoveIf([id](const Subscription& subscription) { return subscription.id == id; });
}

bool EventBase::UnsubscribeAll(const Object* owner) {
  return RemoveIf([owner](const Subscription& subscription) { return subscription.handler->IsOwnedBy(owner); });
}

bool EventBase::Clear() {
  return RemoveIf([](const Subscription&) { return true; });
}

SubscriptionId EventBase::Add(std::shared_ptr<const HandlerBase> handler) {
  auto changed = subscriptions ? std::make_shared<Subscriptions>(*subscriptions) : std::make_shared<Subscriptions>();
  // Subscribing also sweeps out handlers whose owners are destroyed, so they do not pile up.
  std::erase_if(*changed, [](const auto& each) { return !each->handler->IsAlive(); });
  // The first id is 1, as 0 is `None`; unsubscribing `None` therefore removes nothing.
  const SubscriptionId id{++lastId};
  changed->push_back(std::make_shared<Subscription>(Subscription{id, std::move(handler)}));
  Retain();
  subscriptions = std::move(changed);
  return id;
}

SubscriptionId EventBase::Find(const HandlerBase& handler) const {
  if (!subscriptions) return SubscriptionId::None;
  // Searches from the back, so that the latest of several equal subscriptions is found.
  const auto found = std::find_if(subscriptions->rbegin(), subscriptions->rend(),
                                  [&](const auto& each) { return each->handler->IsSameAs(handler); });
  return found == subscriptions->rend() ? SubscriptionId::None : (*found)->id;
}

bool EventBase::RemoveIf(const std::function<bool(const Subscription&)>& matches) {
  // The removed handlers go last, with this local: one of them may be what keeps this event alive.
  const auto previous = subscriptions;
  if (!previous) return false;
  auto kept = std::make_shared<Subscriptions>();
  for (const auto& subscription : *previous) {
    // Marks the shared entry, so that a call still walking the previous list skips it.
    subscription->removed = matches(*subscription);
    if (!subscription->removed) kept->push_back(subscription);
  }
  subscriptions = kept;
  return kept->size() != previous->size();
}

void EventBase::ReleaseRetained() {
  // Empties the member before any handler is destroyed.
  const auto released = std::move(subscriptions);
}

}  // namespace platform::detail
