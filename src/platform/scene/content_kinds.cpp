/*
 * Turns the JSON of templates and configs into assets in two steps. The loader parses the bytes,
 * and the finisher it returns builds the asset once it is given a context to resolve references
 * with. Configs are merged with the one they extend; templates that are not abstract are built
 * once as a dormant sample.
 */
#include "platform/scene/content_kinds.h"

#include "platform/assets/asset_library.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scene_tree.h"
#include "platform/scene/template.h"
#include "platform/scene/template_node.h"

namespace platform {

/// Reads a config, and the configs that are written out inside it in place of a key.
class ConfigReader : public AssetContext {
 public:
  ConfigReader(const AssetContext& assets, const ComponentRegistry& registry)
      : AssetContext(assets), registry(registry) {}

  Ref<Asset> Resolve(const Json& reference) override {
    return reference.IsObject() ? Read(reference) : AssetContext::Resolve(reference);
  }

  // Keys are merged at the top level only: over a base of {"a": 1, "b": {"x": 1, "y": 2}}, a
  // config with "b": {"x": 5} keeps "a" but loses "y".
  Ref<Config> Read(const Json& json) {
    Json merged = Json::Object();
    if (const Json* baseKey = json.Find("extends")) {
      const auto base = AssetAs<Config>(Get(baseKey->AsString()));
      if (!base) return nullptr;
      merged = base->source;
    }
    for (const auto& [key, value] : json.Members()) merged.Set(key, value);
    merged.Remove("extends");

    // `merged` keeps "type", so that a config extending this one may leave it out. Passing `*this`
    // as the context lets the fields reach the Resolve above.
    Json fields = merged;
    fields.Remove("type");
    const Ref<Config> config = registry.GetConfigType(merged["type"].AsString()).read(fields, *this);
    config->source = std::move(merged);
    return config;
  }

 private:
  const ComponentRegistry& registry;
};

namespace {

/// Building the sample checks every field, path and call, and finds the assets that the template needs.
Ref<Template> MakeTemplate(TemplateNode root, const AssetContext& context) {
  // Nodes in a dormant tree run no component hooks. The handle owns nothing, so the tree goes to
  // the template along with it.
  const auto tree = Make<SceneTree>();
  const Handle<Node> sample = tree->CreateDormantNode(root.name);
  BuildNodes(root, *sample, context);
  return Make<Template>(std::make_shared<TemplateNode>(std::move(root)), tree, sample);
}

}  // namespace

void AddContentKinds(AssetLibrary& library, Ref<const ComponentRegistry> registry) {
  library.AddKind("template", [registry](AssetSource source) -> AssetFinisher {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole key.
    const std::string name = source.key.substr(source.key.rfind('/') + 1);
    Json json = Json::Parse(source.bytes);
    const Json* abstract = json.Find("abstract");
    const bool isAbstract = abstract && abstract->AsBool();
    if (abstract) json.Remove("abstract");
    return [registry, name, isAbstract, json = std::move(json)](AssetContext& context) {
      TemplateNode root = ReadTemplate(json, name, *registry, context);
      if (isAbstract) return Make<Template>(std::make_shared<TemplateNode>(std::move(root)), nullptr, nullptr);
      return MakeTemplate(std::move(root), context);
    };
  });
  library.AddKind("config", [registry](AssetSource source) -> AssetFinisher {
    return [registry, json = Json::Parse(source.bytes)](AssetContext& context) {
      return ConfigReader(context, *registry).Read(json);
    };
  });
}

}  // namespace platform
