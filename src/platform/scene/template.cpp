/*
 * Makes live nodes in two ways: from a template, through `Template::Build`, or from a running
 * subtree, through `Clone`. Both begin with a dormant node, create the whole structure below it,
 * fill the fields and end in `InjectAndWake`. The dormant top keeps hooks from running on a copy
 * whose references or services are still incomplete.
 */
#include "platform/scene/template.h"

#include "platform/scene/component_registry.h"
#include "platform/scene/scene_tree.h"
#include "platform/scene/template_node.h"

namespace platform {
namespace {

const std::string kCopySuffix = "(Clone)";

void InjectSubtree(Node& node, Container* container) {
  for (const Ref<Component>& component : node.GetAllComponents()) {
    // The type is read without a check: `AddComponentOfType` sets it on whatever `BuildNodes` and
    // `Cloner` add.
    const auto inject = component->GetType()->inject;
    // A null container is accepted as long as no component in the subtree needs injection.
    if (inject && !container) {
      throw std::logic_error("\"" + node.GetPath() + "\" needs injection: pass a container to Instantiate");
    }
    if (inject) inject(*component, *container);
  }
  for (const Ref<Node>& child : node.GetChildren()) InjectSubtree(*child, container);
}

Handle<Node> InjectAndWake(const Handle<Node>& node, const Ref<Container>& container) {
  // Set before the wake, since a hook may call `Instantiate` with this node as the parent, which
  // asks it for the container.
  node->SetContainer(container);
  try {
    InjectSubtree(*node, container.get());
  } catch (...) {
    // The node is already in the tree, and the caller gets no handle to remove it with.
    node->Destroy();
    throw;
  }
  node->Wake();
  return node;
}

const Template& Require(const Ref<Template>& source) {
  if (!source) throw std::logic_error("There is no template to instantiate: its field is empty or its load cancelled");
  return *source;
}

/// Makes the nodes and components of a live copy first, so that every reference has its counterpart when it is copied.
class Cloner {
 public:
  explicit Cloner(const Node& top) : top(top) {}

  void CopyStructure(const Node& original, Node& copy) {
    NodeState::Of(original).ApplyTo(copy);
    copier.AddCounterpart(original, copy);
    for (const Ref<Component>& component : original.GetAllComponents()) {
      // Without a type there is no way to create or copy the component, so the copy lacks it.
      if (!component->GetType()) continue;
      Component& twin = AddComponentOfType(copy, *component->GetType());
      twin.SetEnabled(component->IsEnabled());
      copier.AddCounterpart(*component, twin);
      twins.emplace_back(component.get(), &twin);
    }
    for (const Ref<Node>& child : original.GetChildren()) {
      // With a parent inside the original, the copy is itself among the nodes walked here.
      // `Clone(a, a)` makes the copy a child of `a`; without the test against `top` it would be
      // copied into itself without end.
      if (child.get() != &top && !child->IsDoomed()) CopyStructure(*child, *copy.CreateChild(child->GetName()));
    }
  }

  void CopyFields() const {
    // Runs after the full walk, as a field of the first component may refer to the last child.
    for (const auto& [original, twin] : twins) original->GetType()->copy(*original, *twin, copier);
  }

 private:
  const Node& top;  // of the copy, which may lie inside the original
  FieldCopier copier;
  std::vector<std::pair<const Component*, Component*>> twins;
};

}  // namespace

Template::Template(std::shared_ptr<const TemplateNode> root, Ref<Object> sampleTree, Handle<Node> sample)
    : root(std::move(root)), sampleTree(std::move(sampleTree)), sample(std::move(sample)) {}

const std::string& Template::GetRootName() const {
  return root->name;
}

Handle<Node> Template::Build(SceneTree& tree, const std::string& name, const Ref<Container>& container,
                             const Handle<Node>& parent) const {
  if (IsAbstract()) throw std::logic_error("the template \"" + root->name + "\" is abstract: extend it");
  AssetContext assets([this](const std::string& dependency) { return GetDependency(dependency); });
  assets.strict = false;  // checked at load
  const Handle<Node> node = tree.CreateDormantNode(name, parent);
  BuildNodes(*root, *node, assets);
  return InjectAndWake(node, container);
}

Handle<Node> Instantiate(const Ref<Template>& source, const Ref<Container>& container, const Handle<Node>& parent) {
  SceneTree& tree = parent ? parent->GetTree() : *container->Resolve<SceneTree>();
  return Require(source).Build(tree, Require(source).GetRootName() + kCopySuffix, container, parent);
}

Handle<Node> Instantiate(const Ref<Template>& source, const Handle<Node>& parent) {
  return Instantiate(source, parent->GetContainer(), parent);
}

Handle<Node> Clone(const Node& original, const Handle<Node>& parent) {
  // The suffix goes onto the current name, so a clone of "Tile(Clone)" is called
  // "Tile(Clone)(Clone)". The parent may be a descendant of the original, which `Cloner` allows
  // for.
  const Handle<Node> copy =
      original.GetTree().CreateDormantNode(original.GetName() + kCopySuffix, parent ? parent : original.GetParent());
  Cloner cloner(*copy);
  cloner.CopyStructure(original, *copy);
  cloner.CopyFields();
  return InjectAndWake(copy, original.GetContainer());
}

void detail::ThrowNoComponent(Node& node, const std::type_info& component) {
  // The node was built and woken before its component was looked up, so it has to be taken away
  // again.
  node.Destroy();
  throw std::logic_error("\"" + node.GetName() + "\" has no " + TypeName(component) + " on its root");
}

}  // namespace platform
