/*
 * Resolves "extends" and "overrides" while reading, so that the result is a plain tree that needs
 * no other file for its structure. `ReadTemplate` requests the bases, then `Apply` works down from
 * the root: it copies in the base, lays the node's own state over it, and merges components,
 * overrides and children in that order. Component fields stay raw JSON, in layers that remember
 * the depth they were written at. One `TemplateReader` serves one read, as its node count adds up
 * over the whole tree.
 */
#include <algorithm>

#include "platform/scene/component_registry.h"
#include "platform/scene/template.h"
#include "platform/scene/template_node.h"

namespace platform {
namespace {

/// Templates that extend one another can multiply their nodes and their depth, so both are bounded.
constexpr size_t kMaxNodes = 20'000;
// The file's root is at depth 0, and depth 64 itself still passes.
constexpr size_t kMaxDepth = 64;

// Minimum and maximum corner, with y growing upwards. Equal corners make a point; where they
// differ, the anchors span that axis.
const std::map<std::string, Rect> kAnchorWords = {
    {"top-left", {{0, 1}, {0, 1}}},
    {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},
    {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-horizontal", {{0, 0.5f}, {1, 0.5f}}},
    {"stretch-vertical", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},
    {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
};

/// A word, a point, or two points.
struct AnchorConverter {
  static Rect ReadJson(const Json& json) {
    if (json.Size() == 4) return FromJson<Rect>(json);
    // A point serves as both corners, so [0.5, 1] means the same as "top".
    if (!json.IsString()) return {FromJson<Vec2>(json), FromJson<Vec2>(json)};
    const auto found = kAnchorWords.find(json.AsString());
    if (found == kAnchorWords.end()) throw json.Expected(R"(a word such as "top-left", "center" or "stretch")");
    return found->second;
  }
};

struct PivotConverter {
  // Takes the same forms as an anchor and reduces them to a point: "top-left" gives (0, 1), and
  // "stretch" gives (0.5, 0.5).
  static Vec2 ReadJson(const Json& json) { return AnchorConverter::ReadJson(json).Center(); }
};

/// An error that already names its node.
struct NodeError : JsonError {
  NodeError(const std::string& path, const JsonError& error) : JsonError("node \"" + path + "\": " + error.what()) {}
};

class TemplateReader {
 public:
  TemplateReader(const ComponentRegistry& registry, AssetContext& context) : registry(registry), context(context) {}

  /// Asks for every base at once, so that they load side by side.
  void RequestBases(const Json& json) const {
    try {
      if (const Json* base = json.Find("extends"); base && base->IsString()) context.Get(base->AsString());
    } catch (const AssetError&) {
      // `Apply` meets the unknown key again, and can say where it stands.
    }
    for (const char* key : {"children", "overrides"}) {
      // A value of the wrong kind is passed over here and left for `Apply` to meet.
      const Json* nodes = json.Find(key);
      if (nodes && nodes->IsArray()) {
        for (const Json& node : nodes->Items()) RequestBases(node);
      } else if (nodes && nodes->IsObject()) {
        for (const JsonMember& node : nodes->Members()) RequestBases(node.value);
      }
    }
  }

  /// Lays `json` over `node`, which is `depth` levels below the file's root.
  void Apply(const Json& json, TemplateNode& node, const std::string& path, size_t depth) try {
    FieldReader field(json, context);
    Ref<Template> base;
    field("extends", base);
    // Must come before the other fields, which then replace what they name; later, it would
    // overwrite them.
    if (base) Inherit(*base, node, depth);

    field("name", node.name);
    field("active", node.state.active);
    field("opacity", node.state.opacity);
    field("position", node.state.position);
    field("rotation", node.state.rotation);
    field("scale", node.state.scale);
    field("size", node.state.size);
    field("anchor", node.state.anchors, AnchorConverter{});
    field("pivot", node.state.pivot, PivotConverter{});

    OrderedMap<Json> components;
    OrderedMap<Json> overrides;
    std::vector<Json> children;
    std::string readByParent;
    field("components", components);
    field("overrides", overrides);
    field("children", children);
    // `AddChild` takes "before" from the JSON itself; it is read here so that `Finish` knows the
    // key.
    field("before", readByParent);
    field.Finish();

    for (auto& [name, fields] : components) ApplyComponent(name, std::move(fields), node, depth);
    // Runs before the file's own children are added, so a target is looked up among the inherited
    // nodes. From the root, "Panel/Title" has one slash and gets depth 0 + 1 + 1 = 2.
    for (const auto& [target, change] : overrides) {
      Apply(change, FindBelow(node, target), path + target + "/", depth + 1 + std::ranges::count(target, '/'));
    }
    for (const Json& child : children) AddChild(child, node, path, depth + 1);
  } catch (const NodeError&) {
    // A deeper `Apply` has named the node already; wrapping again would put every ancestor in
    // front.
    throw;
  } catch (const JsonError& error) {
    // Paths end in "/", which is cut for the message: "/Panel/" becomes "/Panel". The root's lone
    // "/" stays, as nothing would be left of it.
    throw NodeError(path.size() > 1 ? path.substr(0, path.size() - 1) : path, error);
  }

 private:
  void Inherit(const Template& base, TemplateNode& node, size_t depth) {
    // Counted before the copy, so a base that breaks a limit is refused without being duplicated.
    Count(base.GetRoot(), depth);
    // The file's root already bears the file name and keeps it. A new child has no name yet and
    // takes the base's, until its own "name" is read.
    std::string name = node.name.empty() ? base.GetRootName() : node.name;
    // Replaces the node as a whole: an override with "extends" loses the components and children
    // it had inherited.
    node = base.GetRoot();
    node.name = std::move(name);
  }

  void Count(const TemplateNode& node, size_t depth) {
    if (++nodeCount > kMaxNodes || depth > kMaxDepth) throw JsonError("the template is too large or too deep");
    for (const TemplateNode& child : node.children) Count(child, depth + 1);
  }

  void ApplyComponent(const std::string& name, Json fields, TemplateNode& node, size_t depth) const {
    auto component = std::ranges::find(node.components, name, &TemplateComponent::name);
    // Null removes an inherited component, so it is an error where there is none.
    if (fields.IsNull()) {
      if (component == node.components.end()) throw JsonError("there is no inherited " + name + " to remove");
      node.components.erase(component);
      return;
    }
    if (!fields.IsObject()) throw fields.Expected("an object of fields").Within(name);
    if (component == node.components.end()) {
      // The type is the part before "#", while the whole name identifies the component: "Image"
      // and "Image#2" are two components of type "Image".
      component = node.components.insert(component, {name, &registry.GetComponentType(name.substr(0, name.find('#')))});
    }
    if (const Json* enabled = fields.Find("enabled")) component->enabled = enabled->AsBool();
    // This is a setting of the component, not one of the fields its type reads.
    fields.Remove("enabled");
    for (TemplateComponent::Layer& layer : component->layers) {
      // The newest file wins, field by field, and nested values are not merged. If the base gave
      // "color" and "size" and this file gives "color", the old layer keeps "size" and the new one
      // holds "color".
      for (const JsonMember& field : fields.Members()) layer.fields.Remove(field.key);
    }
    component->layers.push_back({std::move(fields), depth});
    // Also drops the new layer if it held nothing but "enabled"; the component itself stays.
    std::erase_if(component->layers, [](const auto& layer) { return layer.fields.Size() == 0; });
  }

  void AddChild(const Json& json, TemplateNode& parent, const std::string& parentPath, size_t depth) {
    TemplateNode child;
    // The child is still empty, so this adds one to the count and checks the depth before going
    // further down.
    Count(child, depth);
    const Json* name = json.Find("name");
    Apply(json, child, parentPath + (name ? name->ToText() : "(unnamed)") + "/", depth);
    // Checked after `Apply`, because the name may come from a base.
    if (child.name.empty()) throw JsonError("a child needs a \"name\"");

    auto place = parent.children.end();
    // Finds inherited children and those added so far. With A and B present, a child C before "B"
    // gives A, C, B.
    if (const Json* before = json.Find("before")) place = FindChild(parent, before->AsString());
    parent.children.insert(place, std::move(child));
  }

  static std::vector<TemplateNode>::iterator FindChild(TemplateNode& node, const std::string& name) {
    const auto child = std::ranges::find(node.children, name, &TemplateNode::name);
    if (child == node.children.end()) throw JsonError("\"" + node.name + "\" has no child \"" + name + "\"");
    return child;
  }

  // Goes down one name at a time: "Panel/Title" finds "Panel", then looks for "Title" in it. The
  // reference holds until the list of children around it changes.
  static TemplateNode& FindBelow(TemplateNode& node, const std::string& path) {
    const size_t slash = path.find('/');
    TemplateNode& child = *FindChild(node, path.substr(0, slash));
    return slash == std::string::npos ? child : FindBelow(child, path.substr(slash + 1));
  }

  const ComponentRegistry& registry;
  AssetContext& context;
  // Shared by all bases and children of one read, so many small bases run into the same limit as
  // one large one.
  size_t nodeCount = 0;
};

}  // namespace

TemplateNode ReadTemplate(const Json& json, const std::string& fileName, const ComponentRegistry& registry,
                          AssetContext& context) {
  TemplateReader reader(registry, context);
  reader.RequestBases(json);
  // The file name is the default for the root, which a "name" in the file replaces.
  TemplateNode root{fileName};
  reader.Apply(json, root, "/", 0);
  return root;
}

}  // namespace platform
