#pragma once

#include <memory>

#include "platform/scene/component_fields.h"

namespace platform {

struct TemplateNode;

/// A tree of nodes with components, read from a `.template.json` (see docs/content.md). It was checked when it was
/// loaded: whatever it names exists.
class Template final : public Asset {
 public:
  Template(std::shared_ptr<const TemplateNode> root, Ref<Object> sampleTree, Handle<Node> sample);

  /// Its own name, or else that of its file.
  const std::string& GetRootName() const;
  const TemplateNode& GetRoot() const { return *root; }

  /// With `"abstract": true` it can only be extended, and may name what those who extend it add. It has no sample.
  bool IsAbstract() const { return !sample; }

  /// A copy that is never injected and never wakes, outside the scene: for reading the template's own fields and sizes.
  const Node& GetSample() const { return *sample; }

  template <class T>
  bool HasComponent() const {
    return static_cast<bool>(sample->GetComponent<T>());
  }

  /// What `Instantiate` does, with the copy's tree and name given.
  Handle<Node> Build(SceneTree& tree, const std::string& name, const Ref<Container>& container,
                     const Handle<Node>& parent) const;

 private:
  std::shared_ptr<const TemplateNode> root;
  Ref<Object> sampleTree;
  Handle<Node> sample;
};

// Each of these fills the fields, injects the components, then runs their created and enabled hooks. The new node is
// the parent's last child, has its source's local placement, and is named after it plus "(Clone)".

/// Without a parent, at the top of the current scene.
Handle<Node> Instantiate(const Ref<Template>& source, const Ref<Container>& container,
                         const Handle<Node>& parent = nullptr);

/// Injects from the container that the parent came through.
Handle<Node> Instantiate(const Ref<Template>& source, const Handle<Node>& parent);

/// Copies a live subtree as it is now: placement, the components that came from a template with their listed fields,
/// and the events that a template bound. Without a parent, the copy is the original's sibling.
Handle<Node> Clone(const Node& original, const Handle<Node>& parent = nullptr);

namespace detail {

[[noreturn]] void ThrowNoComponent(Node& node, const std::type_info& component);

template <class T>
Handle<T> RequireComponent(const Handle<Node>& node) {
  const Handle<T> component = node->GetComponent<T>();
  if (!component) ThrowNoComponent(*node, typeid(T));
  return component;
}

}  // namespace detail

/// `Instantiate<TileView>(tile, content)`: gives the new node's component, and throws if it has none.
template <class T, class... Where>
Handle<T> Instantiate(const Ref<Template>& source, const Where&... where) {
  return detail::RequireComponent<T>(Instantiate(source, where...));
}

/// Copies the component's node, and gives the copy's component.
template <class T>
Handle<T> Clone(const Handle<T>& original, const Handle<Node>& parent = nullptr) {
  if constexpr (std::is_same_v<T, Node>) {
    return Clone(*original, parent);
  } else {
    return detail::RequireComponent<T>(Clone(original.template As<Component>()->GetNode(), parent));
  }
}

}  // namespace platform
