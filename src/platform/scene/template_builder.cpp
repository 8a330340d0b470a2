/*
 * Turns resolved `TemplateNode` data into live nodes in two passes: `CreateNodes` makes the nodes
 * and components, then `FillFields` reads the JSON of their layers. The second pass pairs source
 * and result by index, so it relies on the order the first one made. A `NodeContext` goes along
 * with the field reads and tells `ReadNodeReference` where a path starts. Event fields come in
 * through `ReadEventBindings`, which finds the target node and binds an operation on it.
 */
#include "platform/scene/component_registry.h"
#include "platform/scene/template_node.h"

namespace platform {
namespace {

/// Where the fields that are being read were written.
struct NodeContext : AssetContext {
  explicit NodeContext(const AssetContext& assets) : AssetContext(assets) {}

  // Owner of the component being read; a path without a leading "/" starts here.
  Node* node = nullptr;
  // Levels from `node` up to the root of the file that wrote the fields, which may lie below the
  // root of the built tree.
  size_t depth = 0;
};

/// One entry of an event field.
struct Call {
  Handle<Node> target;
  std::string call;
  // Kept as JSON, because its type is known only once the operation is found.
  std::optional<Json> argument;

  void Fields(auto& field) {
    field("target", target);
    field("call", call);
    field("argument", argument);
  }
};

struct FoundOperation {
  Handle<Object> target;
  OperationTable::Operation operation;
};

/// The first component of the node that lists the operation; else the node itself.
FoundOperation FindOperation(Node& node, const std::string& name) {
  OperationTable table;
  for (const Ref<Component>& component : node.GetAllComponents()) {
    component->GetType()->listOperations(*component, table);
    if (const auto* operation = table.Find(name)) return {component.get(), *operation};
  }
  // Added after the components, so a component that lists its own "Destroy" is found in place of
  // the node's.
  table("SetActive", &Node::SetActive);
  table("Destroy", &Node::Destroy);
  if (const auto* operation = table.Find(name)) return {&node, *operation};
  throw JsonError("no component of \"" + node.GetName() + "\" lists \"" + name + "\" in its Operations");
}

EventBinding ReadEventBinding(const Json& json, JsonContext& context, bool eventHasValue) {
  // The target starts as what "." refers to, so an entry need not name one. An empty "target"
  // reads as null and is refused.
  Call call{detail::ReadNodeReference(".", context)};
  ReadInto(json, call, context);
  if (!call.target) throw JsonError("\"" + call.call + "\" needs a \"target\"");

  const auto [target, operation] = FindOperation(*call.target, call.call);
  if (call.argument && !operation.takesArgument) throw JsonError("\"" + call.call + "\" takes no argument");
  // Without a written argument, an operation that takes one depends on the event to supply it, so
  // the event must carry a value.
  if (!call.argument && operation.takesArgument && !eventHasValue) {
    throw JsonError("\"" + call.call + "\" needs an \"argument\"");
  }
  return {target, operation.bind(call.argument ? &*call.argument : nullptr, context)};
}

// `node` must start without components or children: `FillFields` later takes the first of each as
// the first in `source`.
void CreateNodes(const TemplateNode& source, Node& node) {
  source.state.ApplyTo(node);
  for (const TemplateComponent& component : source.components) {
    AddComponentOfType(node, *component.type).SetEnabled(component.enabled);
  }
  for (const TemplateNode& child : source.children) CreateNodes(child, *node.CreateChild(child.name));
}

void FillFields(const TemplateNode& source, Node& node, NodeContext& context) {
  for (size_t i = 0; i < source.components.size(); ++i) {
    const TemplateComponent& component = source.components[i];
    // Layers are read one by one because "/" can mean a different node in each. A field from a
    // base's root has depth 0 and starts at that node; one written by a file that holds it as a
    // child has depth 1 and starts at the parent.
    for (const TemplateComponent::Layer& layer : component.layers) {
      context.node = &node;
      context.depth = layer.depth;
      try {
        component.type->read(*node.GetAllComponents()[i], layer.fields, context);
      } catch (const JsonError& error) {
        throw JsonError("node \"" + node.GetPath() + "\": " + error.Within(component.name).what());
      }
    }
  }
  for (size_t i = 0; i < source.children.size(); ++i) FillFields(source.children[i], *node.GetChildren()[i], context);
}

}  // namespace

// Must cover the same fields as `ApplyTo`: one left out here would fall back to its default in a
// clone.
NodeState NodeState::Of(const Node& node) {
  return {.active = node.IsActive(),
          .opacity = node.GetOpacity(),
          .position = node.GetPosition(),
          .rotation = node.GetRotation(),
          .scale = node.GetScale(),
          .size = node.GetSize(),
          .anchors = {node.GetAnchorMin(), node.GetAnchorMax()},
          .pivot = node.GetPivot()};
}

void NodeState::ApplyTo(Node& node) const {
  node.SetActive(active);
  node.SetOpacity(opacity);
  node.SetPosition(position);
  node.SetRotation(rotation);
  node.SetScale(scale);
  node.SetSize(size);
  node.SetAnchors(anchors.min, anchors.max);
  node.SetPivot(pivot);
}

Component& AddComponentOfType(Node& node, const ComponentType& type) {
  const Ref<Component> component = type.create();
  // The address is kept, so `type` must outlive the component.
  component->type = &type;
  node.AddComponent(component);
  return *component;
}

void BuildNodes(const TemplateNode& source, Node& root, const AssetContext& assets) {
  // All nodes must exist before any field is read, since a path in the first child may lead to the
  // second.
  CreateNodes(source, root);
  NodeContext context(assets);
  FillFields(source, root, context);
}

namespace detail {

Handle<Node> ReadNodeReference(const Json& json, JsonContext& context) {
  if (json.IsNull() || json.AsString().empty()) return nullptr;
  // Fields read outside a template come with another kind of context, which has no node to start
  // from.
  const auto* place = dynamic_cast<NodeContext*>(&context);
  if (!place) throw JsonError("only a template can refer to a node");

  std::string_view path = json.AsString();
  Handle<Node> start = place->node;
  if (path.starts_with('/')) {
    path.remove_prefix(1);
    // At depth 2, "/Panel/Title" climbs two parents and then looks for "Panel/Title" from there.
    for (size_t level = 0; level < place->depth; ++level) start = start->GetParent();
  }
  const Handle<Node> node = start->Find(path);
  if (!node) throw JsonError("there is no node \"" + json.AsString() + "\"");
  return node;
}

EventBindings ReadEventBindings(const Json& json, JsonContext& context, bool eventHasValue) {
  EventBindings bindings;
  // A single call may stand without an array around it, and null binds nothing.
  if (json.IsObject()) {
    bindings.push_back(ReadEventBinding(json, context, eventHasValue));
  } else if (!json.IsNull()) {
    for (const Json& call : json.Items()) bindings.push_back(ReadEventBinding(call, context, eventHasValue));
  }
  return bindings;
}

}  // namespace detail
}  // namespace platform
