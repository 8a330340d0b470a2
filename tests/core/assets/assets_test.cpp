/*
 * Takes the asset classes through loading, downloading, caching and preloading, with bundles, web
 * answers, files and clock under the test's control. A test sets what the server answers in
 * served, runs a task to its end with Finish, then compares requested, the load counts or the
 * files in dataFolder. Loaders have to give back each asset they took, and a downloaded picture is
 * reused until its hash changes or its file is lost or damaged.
 */
#include <gmock/gmock.h>

#include "core/assets/download_worker.h"
#include "core/assets/external_assets.h"
#include "core/assets/loader.h"
#include "core/providers/culture_helper.h"
#include "core/storage/session_storage.h"
#include "platform/device/clock.h"
#include "tests/support/test_content.h"

namespace core {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// The s suffix is needed: the data holds zero bytes, and a plain C string would end at the first
// of them.
const std::string kOnePixelPng =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01"
    "\x08\x00\x00\x00\x00\x3a\x7e\x9b\x55\x00\x00\x00\x0a\x49\x44\x41\x54\x78\x9c\x63\xf8\x0f\x00\x01"
    "\x01\x01\x00\xb1\x38\xf6\x14\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"s;

struct Marker : Component {};

// Makes the inherited loading functions public, so the tests can call them without a view manager
// around them.
struct TestLoader : SpriteLoaderBase {
  using SpriteLoaderBase::LoadAsset;
  using SpriteLoaderBase::LoadComponentFromAssetObject;
  using SpriteLoaderBase::LoadSprite;
  using SpriteLoaderBase::SpriteLoaderBase;
};

// Leaves each popup open until the test completes its source, which plays the part of the player
// closing it.
struct ConnectionLostPopup : IConnectionLostViewManager {
  std::vector<CompletionSource<>> shown;

  Task<> ShowErrorPopup(CancellationToken) override { return shown.emplace_back().GetTask(); }
};

struct ErrorLog : IAppDebugProvider {
  std::vector<std::string> lines;

  void Init() override {}
  void Write(LogLevel level, std::string_view line) override {
    if (level == LogLevel::Error) lines.emplace_back(line);
  }
};

class AssetsTest : public testing::Test, public TestContent {
 protected:
  AssetsTest() {
    registry->Add<Marker>();
    AddBundle("main", {{"Marked.template", R"({"components": {"Marker": {}}})"}, {"Empty.template", "{}"}});
    // The last argument keeps this bundle out of the local ones; the preload test sees it fetched
    // as "event.zip".
    AddBundle("event", {{"Event/Popup.template", "{}"}}, false);
    OpenLibrary();

    SignalBus::Install(*container);
    container->Bind<IEventBus, SignalEventBus>().Shared();
    container->Resolve<SignalBus>()->Declare<OnApplicationQuitSignal, OnSessionStorageChangedSignal>();
    container->BindInstance<IClock>(clock);
    container->BindInstance<IConnectionLostViewManager>(popup);
    container->BindInstance<IAppDebugProvider>(errors);
    container->Bind<IAssetsProvider, AssetsProvider>();
    container->Bind<IAssetsProviderExternal, AssetsProviderExternal>();
    container->Bind<IDownloadApiWorker, DownloadApiWorker>();
    container->Bind<ISceneHelper, SceneHelper>().Shared();
    container->Bind<ISceneObjectHelper, SceneObjectHelper>();
    loader = container->Create<TestLoader>();
    worker = container->Resolve<IDownloadApiWorker>();
    external = container->Resolve<IAssetsProviderExternal>();
  }

  /// Served, and available in this very second alone.
  ExternalAssetDto Picture(const std::string& key) {
    // Also sets the server's answer for the key, so a test that wants another answer has to change
    // served after calling this.
    served[key] = {200, kOnePixelPng};
    const auto now = static_cast<uint64_t>(clock->UnixSeconds());
    return {key, kUrl + key, "v1", now, now, "sprite", "puzzle"};
  }

  Ref<VirtualClock> clock = Make<VirtualClock>();
  Ref<ConnectionLostPopup> popup = Make<ConnectionLostPopup>();
  Ref<ErrorLog> errors = Make<ErrorLog>();
  Ref<TestLoader> loader;
  Ref<IDownloadApiWorker> worker;
  Ref<IAssetsProviderExternal> external;
};

TEST_F(AssetsTest, ALoaderGivesBackEachLoadOnce) {
  EXPECT_TRUE(Finish(loader->LoadComponentFromAssetObject<Marker>("Marked", {})));
  // A template without the wanted component gives an empty result, not an error. Its asset is
  // still loaded and counted until the loader is disposed.
  EXPECT_FALSE(Finish(loader->LoadComponentFromAssetObject<Marker>("Empty", {})));
  Finish(loader->LoadAsset<Template>("Marked", {}));
  EXPECT_THROW(Finish(loader->LoadAsset<Template>("Unknown", {})), AssetError);
  EXPECT_THROW(Finish(loader->LoadAsset<Sprite>("Marked", {})), AssetError);
  // Two loads of "Marked" and one of "Empty" count separately. The unknown name and the wrong type
  // failed and hold nothing.
  EXPECT_EQ(assets->LoadCount(), 3u);
  loader->Dispose();
  // A second Dispose must not give anything back twice.
  loader->Dispose();
  EXPECT_EQ(assets->LiveCount(), 0u);
}

TEST_F(AssetsTest, ALoadThatOutlivesItsTokenIsGivenBackAtOnce) {
  CancellationSource screen;
  const auto load = loader->LoadAsset<Template>("Marked", screen.Token());
  screen.Cancel();
  // The cancelled load ends with an empty result instead of throwing, and nothing is left for the
  // loader to release.
  EXPECT_FALSE(Finish(load));
  EXPECT_EQ(assets->LiveCount(), 0u);
}

TEST_F(AssetsTest, EachSceneGetsItsOwnSceneRoot) {
  const auto objects = container->Resolve<ISceneObjectHelper>();
  const auto marked = Finish(loader->LoadAsset<Template>("Marked", {}));
  const auto first = objects->InstantiateObjectWithComponentInScene<Marker>(marked);
  EXPECT_EQ(objects->InstantiateTemplateInScene(marked)->GetParent(), first->GetNode().GetParent());
  Finish(container->Resolve<IAssetsProvider>()->LoadSceneAsync("Empty"));
  // The old scene took its objects along, while the loaded template can still be instantiated
  // under the new root.
  EXPECT_FALSE(first);
  EXPECT_EQ(objects->InstantiateTemplateInScene(marked)->GetPath(), "SceneRoot/Marked(Clone)");
}

TEST_F(AssetsTest, APictureIsDownloadedOncePerHash) {
  ExternalAssetDto picture = Picture("banners/a");
  EXPECT_EQ(Finish(worker->DownloadSprite(picture))->GetSize(), (Vec2{1, 1}));
  // A new address with the same hash is no reason to download: the key and the hash decide, and
  // the saved file is used.
  picture.url = Picture("moved").url;
  EXPECT_TRUE(Finish(worker->DownloadSprite(picture)));
  EXPECT_THAT(requested, ElementsAre("banners/a"));
  // A newly created storage finds the entry, so the record was written out and not just kept in
  // memory.
  EXPECT_TRUE(
      container->Create<FileStorage<ExternalAssetsUserState>>()->Data()->ExternalAssetDtos.contains("banners/a"));

  picture.hash = "v2";
  EXPECT_FALSE(worker->IsAssetLoaded(picture));
  Finish(worker->DownloadSpriteWithoutCreating(picture));
  EXPECT_TRUE(worker->IsAssetLoaded(picture));
  EXPECT_THAT(requested, ElementsAre("banners/a", "moved"));
}

TEST_F(AssetsTest, AMissingOrDamagedPictureIsDownloadedAgain) {
  const ExternalAssetDto picture = Picture("a");
  // The server reports success, but the body is no picture. It must not be remembered as loaded,
  // or the next attempt would read the same bad data.
  served["a"].body = "<html>";
  EXPECT_THROW(Finish(loader->LoadSprite(picture, {})), AssetError);
  EXPECT_FALSE(worker->IsAssetLoaded(picture));

  served["a"].body = kOnePixelPng;
  EXPECT_TRUE(Finish(loader->LoadSprite(picture, {})));
  // Cuts the saved file short behind the worker's back. The record still lists it, so the damage
  // shows only on reading, and leads to a third download; removing the file leads to the fourth.
  dataFolder->Write("ExternalAssets/a.externalAsset", kOnePixelPng.substr(0, 40));
  EXPECT_TRUE(Finish(worker->DownloadSprite(picture)));
  dataFolder->Remove("ExternalAssets/a.externalAsset");
  EXPECT_TRUE(Finish(worker->DownloadSprite(picture)));
  EXPECT_THAT(requested, SizeIs(4));
}

TEST_F(AssetsTest, ALostConnectionWaitsForThePlayerAndTriesAgain) {
  const ExternalAssetDto picture = Picture("a");
  // Status 0 stands for a connection that gave no HTTP answer.
  served["a"] = {0};
  const auto download = worker->DownloadSprite(picture);
  for (int frame = 0; frame < 5; ++frame) RunFrame();
  ASSERT_THAT(popup->shown, SizeIs(1));
  // Five frames pass with a single request, so the retry waits for the popup and does not repeat
  // by itself.
  EXPECT_THAT(requested, SizeIs(1));

  served["a"] = {200, kOnePixelPng};
  popup->shown[0].TryComplete();
  EXPECT_TRUE(Finish(download));
}

TEST_F(AssetsTest, ABadUrlOrKeyFailsWithoutAPopupOrAFile) {
  ExternalAssetDto picture = Picture("a");
  // 17 MiB, or 17825792 bytes, served with status 200: the size alone makes the download fail.
  served["huge"] = {200, std::string(17 << 20, 'x')};
  for (const std::string& url : {kUrl + "missing", kUrl + "huge", ""s, "no url"s, "file:///etc/passwd"s}) {
    picture.url = url;
    EXPECT_THROW(Finish(worker->DownloadSprite(picture)), HttpError) << url;
  }
  // The key becomes part of a file path below ExternalAssets, so one that leads out of that folder
  // is refused with a FileError.
  for (const char* key : {"../escape", "/absolute"}) {
    EXPECT_THROW(Finish(worker->DownloadSprite(Picture(key))), FileError) << key;
  }
  EXPECT_THAT(popup->shown, IsEmpty());
  EXPECT_THAT(dataFolder->List("ExternalAssets"), IsEmpty());
}

TEST_F(AssetsTest, APreloadKeepsToWindowsAndSkipsFailures) {
  ExternalAssetDto required = Picture("required"), expired = Picture("expired"), broken = Picture("broken");
  ExternalAssetDto bundled = Picture("bundled");
  required.isRequiredForPreloading = true;
  // Ends the window one second before now, so the preload passes this picture over.
  expired.expiredAt -= 1;
  served.erase("broken");
  bundled.assetType = "addressable";
  bundled.url = "Event/Popup";
  const auto content = Make<ExternalContentDto>();
  for (const auto& asset : {broken, expired, bundled, required}) content->externalAssets.emplace_back(asset.key, asset);
  container->Resolve<ISessionStorage<ExternalContentDto>>()->UpdateStorage(content);
  // Half a second later the others still count as available, although their expiry equals their
  // start: the last second is included.
  clock->Advance(500ms);

  Finish(external->PreloadRequiredAssets("puzzle", {}, {}));
  // The first preload fetched only the asset marked as required, so the bundled one is still
  // absent.
  EXPECT_FALSE(Finish(external->AreAssetsLoaded({required, bundled}, {})));
  std::vector<float> progress;
  Finish(external->PreloadAllAssets("puzzle", [&](float fraction) { progress.push_back(fraction); }, {}));
  EXPECT_THAT(requested, ElementsAre("required", "broken", "event.zip"));
  // Four assets give steps of a quarter. The expired, the failed and the already loaded one
  // advance it too, so the progress always reaches 1.
  EXPECT_THAT(progress, ElementsAre(0.25f, 0.5f, 0.75f, 1));
  EXPECT_THAT(errors->lines, ElementsAre(StartsWith("Can't load broken. Error HTTP 404")));

  EXPECT_TRUE(Finish(external->AreAssetsLoaded({required, bundled}, {})));
  // One asset of the tag that could not be loaded is enough for false, while a tag without assets
  // counts as loaded.
  EXPECT_FALSE(Finish(external->AreAssetsLoaded("puzzle", {})));
  EXPECT_TRUE(Finish(external->AreAssetsLoaded("unused tag", {})));
  // The window limits preloading only; a picture asked for directly is fetched even when expired.
  EXPECT_TRUE(Finish(external->GetSprite(expired, {})));
}

TEST(CultureHelper, FindsTheCultureOfTheDeviceLanguage) {
  EXPECT_EQ(CultureHelper::GetCultureInfo({.systemLanguage = "German"}).name, "de-DE");
  // A language with no match falls back to the current culture instead of failing.
  EXPECT_EQ(CultureHelper::GetCultureInfo({.systemLanguage = "Unknown"}).name, Culture::Current().name);
}

}  // namespace
}  // namespace core
