#pragma once

// Include this in the header of a component or config. It adds to the kinds of field in json/fields.h: `Vec2`, `Rect`
// and `Color`; assets (`Ref<Sprite>`, `Ref<Template>`), written as keys; `Handle<Node>` and `Handle<SomeComponent>`,
// written as paths; and `Event<...>`, written as the operations that it calls. See docs/content.md.

#include <functional>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/async/event.h"
#include "platform/json/math_fields.h"
#include "platform/scene/node.h"

namespace platform {

/// An operation, with the argument that the template gave it, if any; otherwise it takes the event's value.
using BoundOperation = std::function<void(Object& target, const Json& eventValue)>;

/// One call that a template bound to an event.
struct EventBinding {
  Handle<Object> target;
  BoundOperation operation;
};

struct EventBindings : std::vector<EventBinding> {};

namespace detail {

Handle<Node> ReadNodeReference(const Json& json, JsonContext& context);
EventBindings ReadEventBindings(const Json& json, JsonContext& context, bool eventHasValue);

template <class... Args>
inline constexpr bool kIsPlainValue = sizeof...(Args) == 1 && (std::is_convertible_v<Args, Json> && ...);

template <class... Args>
void BindEvent(Event<Args...>& event, EventBindings bindings) {
  for (const EventBinding& binding : bindings) {
    event.Subscribe(binding.target.Get(), [binding]([[maybe_unused]] const Args&... args) {
      if constexpr (kIsPlainValue<Args...>) {
        binding.operation(*binding.target, Json(args...));
      } else {
        binding.operation(*binding.target, Json());
      }
    });
  }
  event.templateBindings = std::make_shared<EventBindings>(std::move(bindings));
}

}  // namespace detail

template <class T>
struct JsonCodec<Handle<T>> {
  static void Read(const Json& json, Handle<T>& handle, JsonContext& context) {
    const Handle<Node> node = detail::ReadNodeReference(json, context);
    if constexpr (std::is_same_v<T, Node>) {
      handle = node;
    } else {
      handle = node ? node->GetComponent<T>() : nullptr;
      if (node && !handle) throw JsonError("the node \"" + json.AsString() + "\" has no " + TypeName<T>());
    }
  }
};

template <class... Args>
struct JsonCodec<Event<Args...>> {
  static void Read(const Json& json, Event<Args...>& event, JsonContext& context) {
    detail::BindEvent(event, detail::ReadEventBindings(json, context, detail::kIsPlainValue<Args...>));
  }
};

}  // namespace platform
