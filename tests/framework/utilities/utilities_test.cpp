/*
 * Tests helpers that work through a record's field list, namely deep copy, random filling and
 * reading from JSON, and then an asset loader that keeps track of what it loaded. Shelf nests
 * itself through a vector, a map and an optional, so one record type exercises the ways in which a
 * copy could still share data.
 */
#include "framework/utilities/asset_loader.h"
#include "framework/utilities/custom_randomizer.h"
#include "framework/utilities/deep_copy.h"
#include "framework/utilities/prefixed_string_event.h"
#include "platform/scene/template.h"
#include "tests/support/framework_fixture.h"

namespace framework {
namespace {

struct Shelf {
  std::string title;
  // The defaults of count and open are values that the randomizer test does not accept, so a
  // skipped field would be noticed.
  int count = -1;
  bool open = true;
  std::vector<Ref<Shelf>> rows;
  std::map<std::string, std::optional<Ref<Shelf>>> named;

  void Fields(auto& field) {
    field("Title", title);
    field("count", count);
    field("open", open);
    field("rows", rows);
    field("named", named);
  }
};

// Makes the inherited LoadAsset callable from the tests.
struct TemplateLoader : AssetLoaderBase {
  explicit TemplateLoader(Ref<ResourcesAssetProvider> provider) : AssetLoaderBase(std::move(provider)) {}
  using AssetLoaderBase::LoadAsset;
};

using UtilitiesTest = FrameworkTest;

TEST_F(UtilitiesTest, ADeepCloneSharesNoRecord) {
  const auto leaf = Make<Shelf>(Shelf{.title = "leaf"});
  const Shelf clone = DeepCopy::DeepClone(Shelf{.rows = {Make<Shelf>(Shelf{.named = {{"a", leaf}}}), nullptr}});
  // Changing the original after the copy would show through in the clone if any level on the way
  // to the leaf were still shared. The null row must survive as null.
  leaf->title = "changed";
  EXPECT_EQ(clone.rows[0]->named.at("a").value()->title, "leaf");
  EXPECT_EQ(clone.rows[1], nullptr);
}

TEST_F(UtilitiesTest, TheRandomizerSetsEveryField) {
  SeededRandom random(1);
  Shelf shelf;
  CustomRandomizer::Randomize(random, shelf);
  EXPECT_EQ(shelf.title, "fake-string-title");
  EXPECT_GE(shelf.count, 0);
  EXPECT_FALSE(shelf.open);
}

TEST_F(UtilitiesTest, APrefixedEventReadsItsPrefixFromContent) {
  PrefixedStringEvent prefixed;
  ReadInto(Json::Parse(R"({"prefix": "lvl_"})"), prefixed);
  std::string heard;
  prefixed.event.Subscribe([&](const std::string& text) { heard = text; });
  prefixed.Invoke("3");
  EXPECT_EQ(heard, "lvl_3");
}

TEST_F(UtilitiesTest, ALoaderReleasesEachLoadOnceAndKeepsNoCancelledOne) {
  OpenLibrary();
  const auto loader = Make<TemplateLoader>(Make<ResourcesAssetProvider>(assets));
  const CancellationSource source;
  const auto cancelled = loader->LoadAsset<Template>("Canvas", source.Token());
  source.Cancel();
  EXPECT_EQ(Finish(cancelled), nullptr);
  // A load that was cancelled gives null and leaves nothing counted as loaded.
  EXPECT_EQ(assets->LoadCount(), 0u);

  // This direct load holds the asset independently of the loader. After the loader adds its own,
  // two releases must give back one load and not two, which leaves the count at 1.
  assets->LoadNow("Canvas");
  EXPECT_NE(Finish(loader->LoadAsset<Template>("Canvas", {})), nullptr);
  loader->ReleaseAllLoadedAssets();
  loader->ReleaseAllLoadedAssets();
  EXPECT_EQ(assets->LoadCount(), 1u);
}

}  // namespace
}  // namespace framework
