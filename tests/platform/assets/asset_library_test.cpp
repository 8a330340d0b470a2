/*
 * Checks how assets are found through a catalog, fetched in bundles, parsed and kept alive. Tests
 * add bundles to the TestContent first and then open the library, which sees what was added up to
 * then. Loads run as tasks, which Finish drives to their result or error. The served replies, the
 * list of requests and the data folder stand in for the network and the disk, so a test can spoil
 * one of them and see what the library makes of it.
 */
#include <gmock/gmock.h>

#include "platform/assets/bundle.h"
#include "platform/log/log.h"
#include "platform/scene/template.h"
#include "tests/support/test_content.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::ThrowsMessage;

struct NoteConfig : Config {
  std::string text;
  int size = 0;
  std::vector<Ref<NoteConfig>> links;

  // The names and their order also appear in the message about an unknown field, which a test
  // below compares word for word.
  void Fields(auto& field) {
    field("text", text);
    field("size", size);
    field("links", links);
  }
};

std::string Note(const std::string& fields = R"("size": 1)") {
  return R"({"type": "NoteConfig", )" + fields + "}";
}

class AssetLibraryTest : public testing::Test, public TestContent {
 protected:
  AssetLibraryTest() { registry->AddConfig<NoteConfig>(); }

  Ref<NoteConfig> Load(const std::string& key) { return Finish(assets->Load<NoteConfig>(key)); }

  void ExpectLoadFails(const std::string& key, const std::string& message) {
    EXPECT_THAT([&] { Load(key); }, ThrowsMessage<AssetError>(HasSubstr(message)));
  }

  // Passing false makes these bundles ones that must be downloaded. Slot/A links into the other
  // bundle, so slot has to name art as a dependency.
  void AddDownloads() {
    AddBundle("art", {{"Art/Note.config", Note(R"("text": "art")")}}, false);
    AddBundle("slot", {{"Slot/A.config", Note(R"("links": ["Art/Note"])")}, {"Slot/B.config", Note()}}, false, {"art"});
    OpenLibrary();
  }
};

TEST_F(AssetLibraryTest, CountsLoadsAndKeepsDependenciesWithTheirOwner) {
  AddBundle("main", {{"Owner.config", Note(R"("links": ["Part", "Part"])")}, {"Part.config", Note()}});
  OpenLibrary();
  std::weak_ptr<Asset> owner;
  {
    const auto first = assets->Load<NoteConfig>("Owner");
    // Overtakes the load that was begun above and is not finished. Both must end with the same
    // object, and each counts as a load of its own, so two releases are due.
    const auto overtaking = assets->LoadNow<NoteConfig>("Owner");
    owner = Finish(first);
    EXPECT_EQ(owner.lock(), overtaking);
    EXPECT_EQ(overtaking->links.at(1)->GetKey(), "Part");
  }
  // The scope above has dropped its references, so the asset now lives by its load count alone.
  // After this release one load is left, which keeps Owner alive, and Owner keeps Part.
  assets->Release(owner.lock());
  EXPECT_EQ(assets->LiveCount(), 2u);
  Ref<Asset> stillShown = owner.lock();
  // The count falls to zero here, but the reference in hand still keeps the asset alive. A third
  // release has no load to match and throws.
  assets->Release(stillShown);
  EXPECT_THROW(assets->Release(stillShown), AssetError);
  stillShown.reset();
  EXPECT_EQ(assets->LiveCount(), 0u);

  EXPECT_THAT([&] { Finish(assets->Load<Template>("Part")); },
              ThrowsMessage<AssetError>(HasSubstr("is a NoteConfig, not a Template")));
  EXPECT_EQ(assets->LoadCount(), 0u);
}

TEST_F(AssetLibraryTest, ConfigsExtendAndNest) {
  AddBundle("main", {{"Base.config", Note(R"("text": "base", "size": 1)")},
                     {"Derived.config", R"({"extends": "Base", "size": 2, "links": [{"extends": "Base"}]})"}});
  OpenLibrary();
  const auto derived = Load("Derived");
  EXPECT_EQ(derived->text, "base");
  EXPECT_EQ(derived->size, 2);
  // The nested config takes its size from Base, not from the 2 of the config around it.
  EXPECT_EQ(derived->links.at(0)->size, 1);
}

TEST_F(AssetLibraryTest, MalformedAssetsNameTheFileAndThePlace) {
  AddBundle("main", {{"Typo.config", Note(R"("txet": "")")},
                     {"Link.config", Note(R"("links": ["Nowhere"])")},
                     {"Class.config", R"({"type": "Other"})"},
                     {"Deep.config", std::string(100'000, '[')},
                     {"Kind.movie", ""},
                     {"Hen.config", Note(R"("links": ["Egg"])")},
                     {"Egg.config", Note(R"("links": ["Hen"])")}});
  OpenLibrary();
  ExpectLoadFails("Missing", "no asset \"Missing\" in the catalog");
  ExpectLoadFails("Typo", "Typo (Typo.config): unknown field \"txet\" (known: text, size, links)");
  ExpectLoadFails("Link", "links[0]: no asset \"Nowhere\"");
  ExpectLoadFails("Class", "unknown class \"Other\"");
  ExpectLoadFails("Deep", "Deep (Deep.config): JSON is nested");
  ExpectLoadFails("Kind", "unknown kind \"movie\"");
  ExpectLoadFails("Hen", "needs it in turn");
  // Hen and Egg wait for each other. Both ways of loading must notice this and fail, and no task
  // may be left waiting in the loop.
  EXPECT_THROW(assets->LoadNow("Hen"), AssetError);
  EXPECT_EQ(loop.LiveTaskCount(), 0u);
}

TEST_F(AssetLibraryTest, DownloadsEachBundleOnceAndKeepsItOverARestart) {
  dataFolder->Write("Bundles/outdated.zip", "old");
  AddDownloads();
  // Slot/B links to nothing, but its bundle depends on art, so both files count.
  EXPECT_EQ(assets->GetDownloadSize("Slot/B"), served["art.zip"].body.size() + served["slot.zip"].body.size());

  std::vector<float> progress;
  const Task<> download = assets->Download("Slot/B", [&](float fraction) { progress.push_back(fraction); });
  // Loads while the download is still under way. It must join the running requests, as the list of
  // requests below has each file once.
  EXPECT_EQ(Load("Slot/A")->links.at(0)->text, "art");
  Finish(download);
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  EXPECT_EQ(progress.front(), 0);
  EXPECT_EQ(progress.back(), 1);

  OpenLibrary();
  EXPECT_EQ(assets->GetDownloadSize("Slot/B"), 0u);
  Load("Slot/A");
  EXPECT_THAT(requested, ElementsAre("slot.zip", "art.zip"));
  // Two files are left for the two bundles, so the outdated one is gone.
  EXPECT_THAT(dataFolder->List("Bundles"), SizeIs(2));
}

TEST_F(AssetLibraryTest, AFailedDownloadCachesNothingAndCanBeRepeated) {
  AddDownloads();
  const std::string zip = served["art.zip"].body;
  // The rows spoil the reply in turn by status, by connection, by content at the right length, and
  // by a length too short and too long. The folder must stay empty after each, and the same
  // library must succeed once the reply is good again.
  const std::pair<HttpResponse, const char*> replies[] = {
      {{404}, "Can't download art.zip: HTTP 404"},
      {{0, "", "no route"}, "no route"},
      {{200, "X" + zip.substr(1)}, "its hash is not the one in the catalog"},
      {{200, zip.substr(1)}, "where the catalog says"},
      {{200, zip + "more"}, "art.zip"},
  };
  for (const auto& [reply, message] : replies) {
    served["art.zip"] = reply;
    ExpectLoadFails("Art/Note", message);
    EXPECT_THAT(dataFolder->List("Bundles"), IsEmpty());
  }
  served["art.zip"] = {200, zip};
  EXPECT_EQ(Load("Art/Note")->text, "art");
}

TEST_F(AssetLibraryTest, ADamagedCachedBundleIsDownloadedAgain) {
  const LogCapture quiet([](LogLevel, std::string_view) {});
  AddDownloads();
  const std::string zip = served["art.zip"].body;
  // A cached bundle is named after its hash. The filler has the right length, so only a look at
  // the content can reveal the damage.
  dataFolder->Write("Bundles/" + Sha256(zip) + ".zip", std::string(zip.size(), 'x'));
  EXPECT_EQ(Load("Art/Note")->text, "art");
  EXPECT_THAT(requested, ElementsAre("art.zip"));
}

TEST_F(AssetLibraryTest, RefusesAMalformedCatalog) {
  AddBundle("main", {{"Note.config", Note()}});
  const std::tuple<const char*, const char*, Json, const char*> faults[] = {
      {"bundles", "sha256", "../../secrets", "64 lower-case hex digits"},
      {"bundles", "size", uint64_t{1} << 40, "size out of bounds"},
      {"bundles", "size", -1, "size: expected a whole number"},
      {"bundles", "file", "../main.zip", "../main.zip"},
      {"bundles", "dependencies", Json::Array({"gone"}), "unknown bundle \"gone\""},
      {"assets", "bundle", "gone", "unknown bundle \"gone\""},
  };
  for (const auto& [list, key, value, message] : faults) {
    Json faulty = catalog;
    faulty[list][0].Set(key, value);
    EXPECT_THAT([&] { Catalog{faulty.Dump()}; }, ThrowsMessage<AssetError>(HasSubstr(message)));
  }
  for (const char* text : {"", "[]", R"({"bundles": []})"}) EXPECT_THROW(Catalog{text}, AssetError);
}

TEST(Bundle, RefusesDamagedEntriesEvenUnderTheRightHash) {
  const std::string zip = MakeZip({{"note", "twelve bytes"}});
  // Finds the entry's record in the zip's central directory. In that format the unpacked size
  // stands 24 bytes into the record and the offset of the entry's local header 42 bytes in; the
  // true size here is 12.
  const size_t record = zip.find("PK\1\2");
  const auto patched = [&](size_t offset, std::string bytes) { return std::string(zip).replace(offset, 4, bytes); };
  const auto read = [](const std::string& file, const std::string& entry = "note") {
    // Size and hash are taken from the file as altered, so they match and only the checks on the
    // archive itself can refuse it.
    return Bundle({.file = "a.zip", .size = file.size(), .sha256 = Sha256(file)}, file).Read(entry);
  };
  EXPECT_EQ(read(zip), "twelve bytes");
  EXPECT_THAT([&] { read(zip, "../note"); }, ThrowsMessage<AssetError>(HasSubstr("no entry")));

  const std::pair<std::string, const char*> faults[] = {
      {"not an archive at all, though long enough", "a.zip: not a zip file"},
      {patched(record + 24, "\xf0\xff\xff\x7f"), "too large"},
      {patched(record + 24, {3, 0, 0, 0}), "damaged"},
      {patched(record + 24, {99, 0, 0, 0}), "damaged"},
      {patched(record + 42, "\xf0\xff\xff\x7f"), "damaged"},
      {patched(zip.find("twel"), "TWEL"), "damaged"},
  };
  for (const auto& [file, message] : faults) {
    EXPECT_THAT([&] { read(file); }, ThrowsMessage<AssetError>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace platform
