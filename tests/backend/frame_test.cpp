/*
 * Checks what the features share: the records in a reply, the refusals, the storing of players and
 * purchases, the served files and the control commands. Most tests use a Session, which starts out
 * logged in, and become another player by changing its device or token. Those that expect players
 * to outlive a restart first set a temporary data folder, for without one the backend keeps them
 * in memory.
 */
#include <filesystem>
#include <fstream>

#include "backend/frame/digest.h"
#include "backend/frame/files.h"
#include "tests/backend/session.h"
#include "tests/support/temporary_folder.h"

namespace backend {
namespace {

using testing::HasSubstr;
using testing::Not;

const std::string kUserData = "games-slots/user/get-user-data";
const std::string kReceipt = "subscription-v1/subscription/add-googleplay-subscription";

TEST(Frame, SendsEveryRecordEvenWithAllFeaturesOff) {
  Session session;
  session.Control({{"off", true}});
  // Not const on purpose: reading a missing key of a mutable Json gives null, which fails the
  // check below, while on a const one it is undefined.
  Json user = session.Post(kUserData)["userData"];
  for (const char* key : {"balances", "welcomeBonus", "welcomeBackBonus", "dailyGifts", "games", "freeCoins", "level",
                          "piggyBank", "offers", "missions", "gameEvents", "wheelPremium"}) {
    EXPECT_TRUE(user[key].is_object()) << key;
  }
  EXPECT_EQ(user["gamesOrder"].size(), 10u);
  EXPECT_EQ(user["balances"]["wheel"]["value"], 0);
  EXPECT_EQ(user["piggyBank"]["amount"], 0);

  Json info = session.Post("games-slots/slot/get-app-info")["actionData"];
  EXPECT_EQ(info["offers"]["availableOffers"], Json::array());
  EXPECT_EQ(info["backendApiInfo"]["slotApiInfo"].size(), 10u);
  EXPECT_EQ(session.Post("games-slots/slot/get-app-ui-config")["actionData"]["externalAssets"], Json::object());
  // The first path begins with two slashes, which the backend has to accept. Send is used because
  // Post would also demand a "data" entry.
  for (const char* path :
       {"//games-slots/user/store-user-push-data", "games-slots/bi/lobby-loaded", "games-slots/bi/slot-loaded"}) {
    EXPECT_EQ(Json::parse(session.Send(path).body)["success"], true) << path;
  }
}

TEST(Frame, RefusesBadRequestsWithAReason) {
  Session session;
  // The headers are changed by position, in the order in which Session::Request lists them:
  // content type, app token, authorization.
  auto withJson = [](std::string body) {
    return [=](HttpRequest& request) {
      request.headers[0].second = "application/json";
      request.body = body;
    };
  };
  // A wrong app token or app id gives 403, a wrong or absent device token 401. Among the bodies,
  // \xff is not valid UTF-8, and the last one is well-formed JSON that nests 100,000 arrays, which
  // must be refused and not exhaust the stack.
  const std::pair<int, std::function<void(HttpRequest&)>> cases[] = {
      {404, [](HttpRequest& request) { request.path = "games-slots/nothing"; }},
      {405, [](HttpRequest& request) { request.method = "GET"; }},
      {403, [](HttpRequest& request) { request.headers[1].second += "x"; }},
      {401, [](HttpRequest& request) { request.headers[2].second += "x"; }},
      {401, [](HttpRequest& request) { request.headers.pop_back(); }},
      {400, [](HttpRequest& request) { request.headers[0].second = "text/plain"; }},
      {403, withJson(R"({"appPublicId": "another"})")},
      {400, withJson(R"({"appPublicId": 7})")},
      {400, withJson("[]")},
      {400, withJson("{\"a\xff\": 1}")},
      {400, withJson("{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}")},
  };
  for (const auto& [status, spoil] : cases) {
    // Each case spoils a fresh, valid request, so its one change is the only reason for the
    // refusal.
    HttpRequest request = session.Request(kUserData);
    spoil(request);
    const HttpReply reply = session.backend->Handle(request);
    EXPECT_EQ(reply.status, status) << reply.body;
    EXPECT_EQ(Json::parse(reply.body)["errors"].size(), 1u);
  }

  HttpRequest cut = session.Request(kUserData);
  // The final line break goes first, because a form that ends in "--edge--" is still whole. From
  // there each lost byte cuts into the form itself, and every shorter body, down to the empty one,
  // must give 400.
  for (cut.body.resize(cut.body.size() - 2); !cut.body.empty();) {
    cut.body.pop_back();
    EXPECT_EQ(session.backend->Handle(cut).status, 400) << cut.body;
  }
}

TEST(Frame, KeepsPlayersApartAndTheirSecretsHashed) {
  test_support::TemporaryFolder folder;
  Settings settings = TestSettings();
  settings.dataFolder = folder.path;
  Session session(settings);
  // The amount is above the largest signed 64-bit number, about 9.2e18, and its last digit would
  // be lost in a double, so a detour through either type shows up in the text below.
  session.Control({{"player", {{"coins", 18'000'000'000'000'000'001u}}}});
  const std::string firstToken = session.token;
  session.LogIn("second-device");
  EXPECT_EQ(session.Coins(), 500'000u);

  session.Restart();
  // The session holds the second device's token by now. The first one, issued before the restart,
  // must still lead to its own player.
  session.token = firstToken;
  EXPECT_EQ(session.Post(kUserData)["userData"]["balances"]["coin"]["text"], "18000000000000000001");
  for (const auto& file : std::filesystem::directory_iterator(folder.path)) {
    EXPECT_THAT(*ReadFile(file), testing::AllOf(Not(HasSubstr(firstToken)), Not(HasSubstr("first-device"))));
  }
}

TEST(Frame, CreditsAPurchaseOnceAlsoOverARestart) {
  test_support::TemporaryFolder folder;
  Settings settings = TestSettings();
  settings.dataFolder = folder.path;
  Session session(settings);
  const Json bank = session.UserData()["piggyBank"];
  const Json receipt = {{"token", "purchase-1"}, {"product_id", bank["productIdentifier"]}};
  // Read before the purchase, as the bank's amount is what the receipt pays.
  const uint64_t expected = session.Coins() + bank["amount"].get<uint64_t>();

  // A refused product must not use up the purchase token, which the next line sends again with the
  // right product.
  EXPECT_EQ(session.Send(kReceipt, {{"token", "purchase-1"}, {"product_id", "nothing"}}).status, 400);
  EXPECT_EQ(session.Post(kReceipt, receipt)["userData"]["balances"]["coin"]["value"], expected);
  session.Restart();
  // The same player may repeat a receipt and is told of success, but the coins stay as they were.
  EXPECT_EQ(Json::parse(session.Send(kReceipt, receipt).body)["success"], true);
  EXPECT_EQ(session.Coins(), expected);

  session.LogIn("second-device");
  // For another player the same receipt is a conflict.
  EXPECT_EQ(session.Send(kReceipt, receipt).status, 409);
}

TEST(Frame, ServesOnlyFilesInsideItsFolder) {
  test_support::TemporaryFolder folder;
  std::filesystem::create_directories(folder.path + "/served/pictures");
  std::ofstream(folder.path + "/served/pictures/gift.png") << "pixels";
  std::ofstream(folder.path + "/secret") << "secret";
  Settings settings = TestSettings();
  settings.servedFolder = folder.path + "/served";
  Backend backend(settings);

  const ServedFiles::Picture picture = ServedFiles(settings).FindPicture("gift");
  EXPECT_EQ(picture.hash, Sha256("pixels"));
  // The picture's url begins with the base url, which is cut off to get the path that Handle
  // takes.
  EXPECT_EQ(backend.Handle({"GET", picture.url.substr(settings.baseUrl.size())}).body, "pixels");
  // The climbing names lead to a file that does exist, one folder above the served one, so a
  // refusal cannot come from its absence. Dividing by 100 accepts any 4xx status.
  for (std::string name : {"../secret", "pictures/../../secret", "%2e%2e/secret", "pictures", "", "none.zip"}) {
    EXPECT_EQ(backend.Handle({"GET", "content/" + name}).status / 100, 4) << name;
  }
  // Joined to a folder by std::filesystem, an absolute path replaces that folder, hence a case of
  // its own.
  EXPECT_EQ(backend.Handle({"GET", "content/" + folder.path + "/secret"}).status, 400);
}

TEST(Control, PreparesThePlayerWhoLogsInFirst) {
  Session session;
  // Without a data folder the restart forgets the first device, so the command finds no player and
  // its values wait for the next login.
  session.Restart();
  session.Control({{"player", {{"level", 7}, {"slots", {{"Denkaro", {{"freeSpins", 3}}}}}}}});
  session.LogIn("any-device");
  Json user = session.Post(kUserData)["userData"];
  EXPECT_EQ(user["level"]["level"], 7);
  EXPECT_EQ(user["games"].front()["freeSpinAmount"], 3);
}

TEST(Control, RejectsWhatItDoesNotKnow) {
  Session session;
  // In the third command "coins" is known and "coin" is not. The whole command is refused, and the
  // balance at the end shows that not even the known half was applied.
  for (const char* commands :
       {"nonsense", R"({"dance": 1})", R"({"player": {"coins": 1, "coin": 1}})", R"({"player": {"level": "high"}})",
        R"({"force": {"weather": "rain"}})", R"({"off": ["nothing"]})", R"({"get": "nothing"})"}) {
    // Goes to the backend directly, since Session::Control throws on a reply that is not ok.
    EXPECT_EQ(Json::parse(session.backend->Control(commands))["ok"], false) << commands;
  }
  EXPECT_EQ(session.Coins(), 500'000u);
}

}  // namespace
}  // namespace backend
