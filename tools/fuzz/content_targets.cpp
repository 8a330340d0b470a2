#include "platform/anim/animator.h"
#include "platform/anim/skeleton.h"
#include "platform/assets/asset_library.h"
#include "platform/assets/bundle.h"
#include "platform/input/screen_inspector.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "tests/support/test_content.h"
#include "tools/fuzz/idle_game.h"

namespace fuzz {
namespace {

constexpr char kCatalog[] = "catalog.json";
constexpr char kFuzzed[] = "fuzzed";  // the bundle, its file and its one entry
const std::set<std::string> kKinds{"template", "config", "animator", "skeleton"};

Catalog BuiltCatalog() {
  return Catalog(ShippedContent()->Read(kCatalog).value());
}

std::string BuiltFile(const BundleInfo& bundle) {
  const auto files = bundle.shipped ? ShippedContent() : MakeDiskFileSystem(ProgramFolder() + "/served");
  return files->Read(bundle.file).value();
}

BundleInfo Describe(const std::string& zip) {
  return {.name = kFuzzed, .file = kFuzzed, .size = zip.size(), .sha256 = Sha256(zip), .shipped = true};
}

/// The built content with nothing to download, and one more bundle, whose entry has a key for each kind.
Ref<IFileSystem> ContentWithFuzzedBundle() {
  const Ref<IFileSystem> content = MakeMemoryFileSystem();
  Json catalog = Json::Parse(ShippedContent()->Read(kCatalog).value());
  Json& bundles = catalog["bundles"];
  for (size_t index = 0; index < bundles.Size(); ++index) {
    const auto bundle = FromJson<BundleInfo>(bundles[index]);
    content->Write(bundle.file, BuiltFile(bundle));
    bundles[index].Set("shipped", true);
  }
  bundles.Push(ToJson(Describe("to come")));
  for (const std::string& kind : kKinds) catalog["assets"].Push(ToJson(AssetInfo{kind, kFuzzed, kFuzzed, kind}));
  content->Write(kCatalog, catalog.Dump());
  return content;
}

/// Loads each sample as an asset beside the real ones, which it may name, and plays it for a few frames.
class AssetPlayer {
 public:
  AssetPlayer() {
    for (const auto& [key, asset] : assets.GetCatalog().GetAssets()) {
      if (asset.bundle != kFuzzed) assets.LoadNow(key);
    }
  }

  void Play(const Sample& sample) {
    const Ref<Asset> asset = Load(sample);
    if (!asset) return;
    const Handle<Node> canvas = game.engine.tree->CreateNode("Canvas");
    canvas->AddComponent<ui::Canvas>();
    try {
      Show(asset, canvas);
      RunFrames();
      ScreenInspector(*game.engine.tree).GetVisibleNodes();
      Clone(*canvas, canvas);
    } catch (const std::exception&) {
      // A component may refuse to work with what it was given, and the game logs that.
    }
    canvas->Destroy();
    RunFrames();
    std::dynamic_pointer_cast<RecordingAudioOutput>(game.engine.outside.audio)->TakePlayed();
    // The library would give it again in place of every later sample.
    if (asset.use_count() > 1) throw std::logic_error("The asset outlives its nodes");
  }

 private:
  Ref<Asset> Load(const Sample& sample) {
    const std::string zip = MakeZip({{kFuzzed, sample.bytes}});
    game.engine.outside.content->Write(kFuzzed, zip);
    // The catalog pins a bundle by its hash, and a new library for each sample would load all the content again.
    const_cast<BundleInfo&>(assets.GetCatalog().GetBundles().at(kFuzzed)) = Describe(zip);
    try {
      const Ref<Asset> asset = assets.LoadNow(sample.label);
      assets.Release(asset);
      return asset;
    } catch (const AssetError&) {
      return nullptr;
    }
  }

  void Show(const Ref<Asset>& asset, const Handle<Node>& canvas) {
    if (const auto source = std::dynamic_pointer_cast<Template>(asset)) {
      Instantiate(source, game.engine.container->CreateChild(), canvas);
    } else if (const auto data = std::dynamic_pointer_cast<anim::SkeletonData>(asset)) {
      const Handle<Node> figure = canvas->CreateChild("Figure");
      figure->AddComponent<anim::SkeletonGraphic>()->SetSkeletonData(data);
      Animate(*figure, data->GetController());
    } else if (const auto controller = std::dynamic_pointer_cast<anim::AnimatorController>(asset)) {
      Animate(*canvas, controller);
    }
  }

  void Animate(Node& node, const Ref<anim::AnimatorController>& controller) {
    const Handle<anim::Animator> animator = node.AddComponent<anim::Animator>();
    animator->SetController(controller);
    for (const auto& state : controller->GetStates()) {
      animator->Play(state.name);
      RunFrames();
    }
  }

  void RunFrames() {
    game.engine.RunFrame(16ms);
    game.engine.RunFrame(Engine::kLongestStep);
  }

  IdleGame game{ContentWithFuzzedBundle()};
  AssetLibrary& assets = *game.engine.assets;
};

std::vector<Sample> TemplateSeeds() {
  std::vector<Sample> seeds;
  const Catalog catalog = BuiltCatalog();
  for (const auto& [name, info] : catalog.GetBundles()) {
    const Bundle bundle(info, BuiltFile(info));
    for (const auto& [key, asset] : catalog.GetAssets()) {
      const bool startsTheGame = key == "PreloadingScene";
      if (asset.bundle != name || !kKinds.contains(asset.kind) || startsTheGame) continue;
      seeds.push_back({asset.kind, bundle.Read(asset.entry)});
    }
  }
  return seeds;
}

Reader TemplateReader() {
  return [player = std::make_shared<AssetPlayer>()](const Sample& sample) { player->Play(sample); };
}

/// Catalogs cut down to one asset, and the small bundles, each labelled with an entry to read.
std::vector<Sample> BundleSeeds() {
  std::vector<Sample> seeds{{kFuzzed, MakeZip({{kFuzzed, "{}"}})}};
  const Catalog catalog = BuiltCatalog();
  std::set<std::string> seen;
  for (const auto& [key, asset] : catalog.GetAssets()) {
    if (!seen.insert(asset.bundle).second) continue;
    const std::vector<const BundleInfo*> needed = catalog.GetBundlesFor(key);
    Json bundles = Json::Array();
    for (const BundleInfo* bundle : needed) bundles.Push(ToJson(*bundle));
    seeds.push_back({kCatalog, Json::Object({{"bundles", bundles}, {"assets", Json::Array({ToJson(asset)})}}).Dump()});
    if (needed.front()->size < 30'000) seeds.push_back({asset.entry, BuiltFile(*needed.front())});
  }
  return seeds;
}

Reader BundleReader() {
  return [](const Sample& sample) {
    try {
      if (sample.label == kCatalog) {
        const Catalog catalog(sample.bytes);
        for (const auto& [key, asset] : catalog.GetAssets()) catalog.GetBundlesFor(key);
      } else {
        Bundle(Describe(sample.bytes), sample.bytes).Read(sample.label);
      }
    } catch (const AssetError&) {
    }
  };
}

}  // namespace

const Target kTemplates{TemplateSeeds, TemplateReader};
const Target kBundles{BundleSeeds, BundleReader};

}  // namespace fuzz
