/*
 * Checks that the loading view factory makes a view, applies its config when that can be read, and
 * ties the loaded assets to a cancellation token. Create builds a fresh factory for a config key,
 * and Finish waits for its task. The bundle offers one view with a good and a damaged config.
 */
#include "core/loading/scene_loading_view_factory.h"

#include "tests/support/framework_fixture.h"

namespace core {
namespace {

struct DressedView : Component, ILoadingView {
  Handle<Node> SceneObject() const override { return &GetNode(); }
  void SetViewEntity(const LoadingViewEntity&) override {}
  void SetConfig(const LoadingViewConfig&) override { isDressed = true; }
  // Set when the factory passes a config on, which tells a dressed view from a bare one.
  bool isDressed = false;
};

struct Keys : IBaseSceneLoadingViewFactoryKeysProvider {
  explicit Keys(std::string configKey) : configKey(std::move(configKey)) {}
  std::string GetLoaderKey() const override { return "View"; }
  std::string GetConfigKey() const override { return configKey; }
  std::string configKey;
};

struct SceneLoadingViewFactoryTest : FrameworkTest {
  SceneLoadingViewFactoryTest() {
    registry->Add<DressedView>();
    AddBundle("loading", {{"View.template", R"({"components": {"DressedView": {}}})"},
                          {"Good.config", R"({"type": "LoadingViewConfig"})"},
                          {"Damaged.config", "{"}});
    OpenLibrary();
  }

  // The factory reference is dropped on return, so the task has to finish without the caller
  // holding it.
  Task<Handle<ILoadingView>> Create(std::string configKey) {
    const auto factory = Make<BaseSceneLoadingViewFactory>(
        container->Create<AssetsProvider>(), container->Create<SceneObjectHelper>(), Make<Keys>(configKey));
    return factory->CreateAsync(run.Token());
  }

  CancellationSource run;
};

TEST_F(SceneLoadingViewFactoryTest, DressesTheViewIfItCanAndReleasesWhenTheRunEnds) {
  const auto dressed = Finish(Create("Good")).As<DressedView>();
  EXPECT_TRUE(dressed->isDressed);
  EXPECT_FALSE(Finish(Create("Missing")).As<DressedView>()->isDressed);
  EXPECT_FALSE(Finish(Create("Damaged")).As<DressedView>()->isDressed);
  // A missing config is passed over silently, while a damaged one is reported. In both cases the
  // view is still delivered.
  EXPECT_THAT(problems, testing::ElementsAre(testing::HasSubstr("Damaged")));

  // Four fits three loads of the view and one of the good config.
  EXPECT_EQ(assets->LoadCount(), 4u);
  run.Cancel();
  EXPECT_EQ(assets->LoadCount(), 0u);
  // Releasing the assets does not destroy the view made from them.
  EXPECT_TRUE(dressed);
}

// Cancelling after the start but before the end must leave neither a view in the tree nor a loaded
// asset.
TEST_F(SceneLoadingViewFactoryTest, ACancelledRunGetsNoView) {
  const auto creating = Create("Good");
  run.Cancel();
  EXPECT_FALSE(Finish(creating));
  EXPECT_FALSE(tree->FindComponent<DressedView>());
  EXPECT_EQ(assets->LoadCount(), 0u);
}

}  // namespace
}  // namespace core
