/*
 * Checks the desktop versions of the device services: files, background work, opening links and
 * the store. Where there are two implementations, the same expectations run over both, so they can
 * stand in for each other. The store tests keep one file system while they replace the store,
 * which plays the part of restarting the program.
 */
#include <gmock/gmock.h>

#include <thread>

#include "platform/async/async.h"
#include "platform/device/background_work.h"
#include "platform/device/desktop_services.h"
#include "platform/device/desktop_store.h"
#include "platform/json/json.h"
#include "platform/log/log.h"
#include "tests/support/temporary_folder.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(FileSystemTest, ReplacesFilesAndStaysInsideItsFolder) {
  const test_support::TemporaryFolder folder;
  for (const Ref<IFileSystem>& files : {MakeDiskFileSystem(folder.path + "/data"), MakeMemoryFileSystem()}) {
    EXPECT_EQ(files->Read("a/b"), std::nullopt);
    files->Write("a/b", "a long text");
    // Shorter than the text before it and with a zero byte inside, so leftovers of the old content
    // or a cut at the zero would show.
    files->Write("a/b", std::string("x\0y", 3));
    files->Write("a/c/d", "");
    EXPECT_EQ(files->Read("a/b"), std::string("x\0y", 3));
    EXPECT_EQ(files->Read("a/c/d"), "");
    EXPECT_THAT(files->List("a"), ElementsAre("b"));
    files->Remove("a/b");
    // Removing a file that is not there is no error.
    files->Remove("a/b");
    EXPECT_FALSE(files->Exists("a/b"));
    // These names climb out of the folder, directly or halfway along, start at the root, or
    // contain a zero byte. The absolute one is refused even though it points into the test's own
    // folder.
    for (const std::string& name :
         {std::string("../x"), std::string("a/../../x"), folder.path + "/x", std::string("a\0b", 3)}) {
      EXPECT_THROW(files->Write(name, "x"), FileError);
      EXPECT_THROW(files->Read(name), FileError);
    }
  }
}

TEST(BackgroundWorkTest, ResultsAndErrorsArriveOnlyThroughPoll) {
  const Loop loop;
  for (const Ref<IBackgroundWork>& work : {MakeThreadedWork(), MakeSimulatedWork()}) {
    const Task<int> answer = work->Run([] { return 42; });
    const Task<> failure = work->Run([] { throw std::runtime_error("no"); });
    // The threaded work may have finished by now, but its result must wait for Poll, which hands
    // it over on the caller's thread.
    EXPECT_FALSE(answer.IsDone() || failure.IsDone());
    for (; !answer.IsDone() || !failure.IsDone(); std::this_thread::yield()) work->Poll();
    EXPECT_EQ(answer.GetResult(), 42);
    EXPECT_THROW(failure.GetResult(), std::runtime_error);
  }
}

TEST(UrlOpenerTest, OpensOnlyPagesMailAndTheConfiguredStoresLinks) {
  const LogCapture quiet([](LogLevel, std::string_view) {});
  struct Case {
    const char* url;
    const char* storeScheme;
    bool opens;
  };
  // Upper and lower case do not matter in a scheme, but it must match as a whole: with market
  // configured, neither marketplace nor mark opens. An empty store scheme allows no store link,
  // and paths or options are not links at all.
  for (const Case& each : std::vector<Case>{
           {"https://example.com/a?b", "", true},
           {"HTTP://example.com/", "", true},
           {"mailto:a@example.com?subject=", "", true},
           {"market://details?id=casino", "market", true},
           {"Market://details?id=casino", "market", true},
           {"market://details?id=casino", "", false},
           {"market://details?id=casino", "itms-apps", false},
           {"marketplace://details", "market", false},
           {"mark://details", "market", false},
           {"file:///etc/passwd", "market", false},
           {"--help", "", false},
           {"/usr/bin/x", "", false},
           {"", "", false},
       }) {
    // A fresh journal for each row, so that one record means this very link was opened.
    const auto journal = Make<DeviceJournal>();
    const auto settings = Make<AppSettings>(AppSettings{.storeUrlScheme = each.storeScheme});
    Make<DesktopUrlOpener>(journal, settings)->OpenUrl(each.url);
    EXPECT_EQ(journal->records.size(), each.opens ? 1u : 0u) << each.url << " with " << each.storeScheme;
  }
}

class StoreTest : public testing::Test {
 protected:
  struct Listener : IStoreListener {
    void OnInitialized() override {}
    void OnInitializeFailed(std::string reason) override { failures.push_back(reason); }
    void ProcessPurchase(StoreProduct product) override { purchases.push_back(product); }
    void OnPurchaseFailed(StoreProduct, std::string reason) override { failures.push_back(reason); }

    std::vector<StoreProduct> purchases;
    std::vector<std::string> failures;
  };

  void Start() {
    listener = Make<Listener>();
    // The new store gets the files of the one before, so pending purchases carry over, while the
    // new listener starts with empty lists.
    store = Make<DesktopStore>(Make<DeviceJournal>(), files, Make<SeededRandom>(1));
    store->Initialize(listener, {{"coins"}});
    loop.Update(1);
  }

  void Buy(std::string_view id) {
    store->InitiatePurchase(id);
    loop.Update(1);
  }

  std::string Token(size_t purchase) const {
    // The receipt is JSON that holds JSON as text, twice over, so it takes three parses to reach
    // the token. With no such purchase, at() throws.
    const Json payload = Json::Parse(Json::Parse(listener->purchases.at(purchase).receipt)["Payload"].AsString());
    return Json::Parse(payload["json"].AsString())["purchaseToken"].AsString();
  }

  Loop loop;
  Ref<IFileSystem> files = MakeMemoryFileSystem();
  Ref<Listener> listener;
  Ref<DesktopStore> store;
};

TEST_F(StoreTest, OffersAPurchaseAtEveryStartUntilItIsConfirmed) {
  Start();
  Buy("coins");
  const std::string token = Token(0);

  Start();
  // The same token shows that this is the old purchase offered again and not a new one. It goes on
  // coming back until it is confirmed.
  EXPECT_EQ(Token(0), token);
  store->ConfirmPendingPurchase(listener->purchases[0]);

  Start();
  EXPECT_THAT(listener->purchases, IsEmpty());
  Buy("coins");
  EXPECT_NE(Token(0), token);
}

TEST_F(StoreTest, ADamagedOrderCountOverwritesNoPendingPurchase) {
  Start();
  Buy("coins");
  // The count can't be read any more. Starting over from the beginning must not give the next
  // order the place of the one still pending.
  files->Write("store/orders.txt", "?");
  Buy("coins");
  EXPECT_EQ(store->PendingPurchases().size(), 2);
}

TEST_F(StoreTest, AFailedPurchaseLeavesNothingPending) {
  Start();
  store->FailNextPurchase("UserCancelled");
  Buy("coins");
  // Only coins was passed to Initialize, so this fails for a reason of its own, and the failure
  // asked for above applied to one purchase only.
  Buy("gems");
  EXPECT_THAT(listener->failures, ElementsAre("UserCancelled", "ProductUnavailable"));
  EXPECT_THAT(store->PendingPurchases(), IsEmpty());
}

}  // namespace
}  // namespace platform
