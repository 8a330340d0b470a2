#pragma once

#include <string>
#include <vector>

#include "platform/scene/component_fields.h"

namespace platform {

class ComponentRegistry;

/// A component of a template, with what it inherits already merged in.
struct TemplateComponent {
  /// The fields that one file gave; no field is in two layers.
  struct Layer {
    Json fields;
    size_t depth;  // of the node in that file, which says what "/" means
  };

  std::string name;
  const ComponentType* type;
  bool enabled = true;
  std::vector<Layer> layers;
};

/// Everything of a node but its name, components and children.
struct NodeState {
  bool active = true;
  float opacity = 1;
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};
  Vec2 size;
  Rect anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
  Vec2 pivot{0.5f, 0.5f};

  static NodeState Of(const Node& node);
  void ApplyTo(Node& node) const;
};

/// A node of a template, with "extends" and "overrides" resolved.
struct TemplateNode {
  std::string name;
  NodeState state;
  std::vector<TemplateComponent> components;
  std::vector<TemplateNode> children;
};

/// Reads a template file. Throws `JsonError`, naming the node.
TemplateNode ReadTemplate(const Json& json, const std::string& fileName, const ComponentRegistry& registry,
                          AssetContext& context);

/// Adds a component that remembers its type, so that it can be injected and copied.
Component& AddComponentOfType(Node& node, const ComponentType& type);

/// Gives the dormant node `root` the state, components and children of `source`, and fills the components' fields.
void BuildNodes(const TemplateNode& source, Node& root, const AssetContext& assets);

}  // namespace platform
