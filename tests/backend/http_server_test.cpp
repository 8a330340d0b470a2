/*
 * Runs the server on a real loopback socket, with a client library sending forms, JSON, encoded
 * paths and a large body. The server works in its own thread, the replies are gathered first, and
 * they are checked once it has stopped.
 */
#include "backend/http_server.h"

#include <httplib.h>

#include <thread>

#include "tests/backend/session.h"

namespace backend {
namespace {

TEST(HttpServer, TakesFormsAndJsonOnAPortOfItsOwn) {
  const Settings settings = TestSettings();
  Backend backend(settings);
  // Port 0 lets the system choose a free one, which is then read from the end of the url.
  HttpServer server(0);
  const int port = std::stoi(server.Url().substr(server.Url().rfind(':') + 1));
  // The port is taken from construction on, before Serve runs.
  EXPECT_THROW(HttpServer{port}, std::runtime_error);
  std::jthread serving([&] { server.Serve(backend); });

  httplib::Client client("127.0.0.1", port);
  const httplib::MultipartFormDataItems form = {{"appPublicId", settings.appId}, {"androidDID", "device"}};
  auto login = client.Post("/user-v1/user/get-token", form);
  // A failed login leaves the token empty, and the push below then fails its check.
  const std::string token = login ? Json::parse(login->body).value("/data/apiToken"_json_pointer, "") : "";
  auto push = client.Post("//games-slots/user/store-user-push-data",
                          {{"APP-TOKEN", settings.appToken}, {"Authorization", "Bearer " + token}},
                          Json{{"appPublicId", settings.appId}}.dump(), "application/json");
  auto escape = client.Get("/content/%2e%2e/rules/common.json");
  auto packed = client.Post("/user-v1/user/get-token", {{"Content-Encoding", "gzip"}}, "", "application/json");
  auto large = client.Post("/user-v1/user/get-token", std::string(100'000, ' '), "application/json");
  // Comes before the assertions: a failing ASSERT returns, and the jthread's destructor would then
  // wait for a Serve that never ends.
  server.Stop();

  ASSERT_TRUE(push && escape && packed && large);
  EXPECT_EQ(push->status, 200) << push->body;
  EXPECT_EQ(escape->status, 400);
  EXPECT_EQ(packed->status, 411);
  // The body is only spaces, which is not JSON, so this message shows that the size is judged
  // first.
  EXPECT_EQ(Json::parse(large->body).at("errors").at(0), "The body is too large");
}

}  // namespace
}  // namespace backend
