#pragma once

#include <unordered_map>

#include "platform/scene/component_fields.h"

namespace platform {

/// Copies listed fields from the components of a live subtree to those of its copy. A reference to something inside the
/// subtree is pointed at its counterpart; any other stays as it is.
class FieldCopier {
 public:
  void AddCounterpart(const Object& original, Object& copy) { counterparts[&original] = &copy; }

  template <class T>
  void Copy(const T& from, T& to) const {
    if constexpr (HasFields<T>) {
      Destination destination{*this, [&](Source& source) { const_cast<T&>(from).Fields(source); }};
      to.Fields(destination);
    } else {
      to = from;
    }
  }

  template <class T>
  void Copy(const Handle<T>& from, Handle<T>& to) const {
    const auto found = counterparts.find(from.Get());
    to = found == counterparts.end() ? from : dynamic_cast<T*>(found->second);
  }

  template <class... Args>
  void Copy(const Event<Args...>& from, Event<Args...>& to) const {
    if (!from.templateBindings) return;
    EventBindings bindings = *from.templateBindings;
    std::erase_if(bindings, [](const EventBinding& binding) { return !binding.target; });
    for (EventBinding& binding : bindings) Copy(binding.target, binding.target);
    detail::BindEvent(to, std::move(bindings));
  }

  template <class T>
  void Copy(const std::optional<T>& from, std::optional<T>& to) const {
    to.reset();
    if (from) Copy(*from, *(to = T()));
  }

  template <class T, size_t Count>
  void Copy(const std::array<T, Count>& from, std::array<T, Count>& to) const {
    for (size_t i = 0; i < Count; ++i) Copy(from[i], to[i]);
  }

  template <class T>
    requires detail::ListCollection<T> || detail::KeyedCollection<T>
  void Copy(const T& from, T& to) const {
    to.clear();
    for (const typename T::value_type& item : from) detail::Append(to, CopyOf(item));
  }

 private:
  /// The `field` that looks for one field of the original.
  struct Source {
    std::string_view wanted;
    std::function<void(const void*)> take;

    void operator()(std::string_view key, const auto& value, auto...) const {
      if (key == wanted) take(&value);
    }
  };

  /// The `field` that fills each field of the copy from its namesake.
  struct Destination {
    const FieldCopier& copier;
    std::function<void(Source&)> listOriginal;

    template <class T>
    void operator()(std::string_view key, T& value, auto...) const {
      Source source{key, [&](const void* original) { copier.Copy(*static_cast<const T*>(original), value); }};
      listOriginal(source);
    }
  };

  template <class T>
  T CopyOf(const T& from) const {
    T copy{};
    Copy(from, copy);
    return copy;
  }

  template <class Key, class T>
  std::pair<Key, T> CopyOf(const std::pair<Key, T>& from) const {
    return {from.first, CopyOf(from.second)};
  }

  std::unordered_map<const Object*, Object*> counterparts;
};

}  // namespace platform
