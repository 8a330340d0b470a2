/*
 * Tests URL checks and the HTTP transport. The fixture runs a real server on a free local port in
 * its own thread, while the test thread sends a request and polls the transport until the reply is
 * there. The cases cover form and raw bodies, statuses against network failures, progress, size
 * limits, redirects and teardown with a request still pending.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

#include "platform/async/async.h"
#include "platform/net/transports.h"
#include "platform/net/url.h"

namespace platform {
namespace {

TEST(UrlTest, PlainHttpIsForThisMachineOnly) {
  for (const char* url : {"https://example.com/a", "http://127.0.0.1:80//a", "HTTP://LocalHost/", "http://[::1]:8/"}) {
    EXPECT_TRUE(IsFetchableUrl(url)) << url;
  }
  // Two of these hosts merely begin with the local address: in the first it is a subdomain label,
  // and in the second the part before @ is user information, so both lead to example.com.
  for (const char* url :
       {"", "example.com", "http://example.com/", "http://127.0.0.1.example.com/", "http://127.0.0.1@example.com/",
        "file:///etc/passwd", "ftp://127.0.0.1/", "https://example.com/a b"}) {
    EXPECT_FALSE(IsFetchableUrl(url)) << url;
  }
  // Escaping works on bytes, so the two UTF-8 bytes of é give %C3%A9.
  EXPECT_EQ(EscapeUrl("a b+\n/é"), "a%20b%2B%0A%2F%C3%A9");
}

/// The real transport against a real socket.
class HttpTest : public testing::Test {
 protected:
  HttpTest() {
    server.set_tcp_nodelay(true);
    server.Post("/echo", [](const httplib::Request& request, httplib::Response& reply) {
      reply.body = request.get_header_value("X-Name") + "|" + request.body;
      for (const auto& [name, field] : request.files) reply.body += name + "=" + field.content + ";";
    });
    server.Get("/large", [](const auto&, httplib::Response& reply) { reply.body.assign(100'000, 'x'); });
    server.Get("/go", [](const auto& request, httplib::Response& reply) {
      reply.set_redirect(request.get_param_value("to"));
    });
    // Binding here, before the thread starts, makes the port known for base; the constructor then
    // waits until the server accepts requests.
    base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    thread = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }

  // Stopping the server lets listen_after_bind return; otherwise the join in the jthread's
  // destructor would wait forever.
  ~HttpTest() override { server.stop(); }

  HttpResponse Exchange(HttpRequest request) {
    const Task<HttpResponse> reply = transport->Send(std::move(request));
    while (!reply.IsDone()) transport->Poll();
    return reply.GetResult();
  }

  httplib::Server server;
  // Declared after server, so it is destroyed, and thereby joined, while the server still exists.
  std::jthread thread;
  std::string base;
  Loop loop;
  Ref<IHttpTransport> transport = MakeCurlTransport(Polling::UntilIdle);
};

TEST_F(HttpTest, SendsFormsAndRawBodies) {
  EXPECT_EQ(Exchange(HttpRequest::PostForm(base + "/echo", {{"X-Name", "n"}}, {{"a", "1"}, {"b", "x\r\ny"}})).body,
            "n|a=1;b=x\r\ny;");
  EXPECT_EQ(Exchange(HttpRequest::PostBody(base + "/echo", {}, "{}", "application/json")).body, "|{}");
  // A line break inside a header value would start a second header, so the request is refused.
  EXPECT_THROW(Exchange(HttpRequest::PostForm(base + "/echo", {{"X-Name", "a\r\nB: c"}}, {})), HttpError);
}

TEST_F(HttpTest, TellsAStatusFromANetworkError) {
  const HttpResponse missing = Exchange(HttpRequest::Get(base + "/missing"));
  EXPECT_EQ(missing.status, 404);
  EXPECT_FALSE(missing.IsNetworkError());
  EXPECT_TRUE(Exchange(HttpRequest::Get("http://127.0.0.1:1/")).IsNetworkError());
}

TEST_F(HttpTest, ReportsProgressAndBoundsTheReply) {
  HttpRequest request = HttpRequest::Get(base + "/large");
  std::pair<uint64_t, uint64_t> progress;
  request.onProgress = [&](uint64_t received, uint64_t total) { progress = {received, total}; };
  EXPECT_EQ(Exchange(request).body.size(), 100'000);
  EXPECT_THAT(progress, testing::Pair(100'000, 100'000));
  // One byte less than the reply's 100,000. The request can be sent again because Exchange took a
  // copy.
  request.maxReplyBytes = 99'999;
  EXPECT_THROW(Exchange(request), HttpError);
}

TEST_F(HttpTest, ChecksEveryRedirect) {
  EXPECT_EQ(Exchange(HttpRequest::Get(base + "/go?to=/large")).body.size(), 100'000);
  EXPECT_THROW(Exchange(HttpRequest::Get(base + "/go?to=file:///etc/passwd")), HttpError);
  // The redirect target must pass the same rule as a first URL: plain http is refused for a host
  // other than this machine.
  EXPECT_THROW(Exchange(HttpRequest::Get(base + "/go?to=http://example.com/")), HttpError);
}

TEST_F(HttpTest, ARequestLeftOutAtShutdownLeaksNothing) {
  // Nothing polls after this, so the request is still pending when the fixture is torn down. There
  // is no assertion; a leak would show under a leak checker.
  transport->Send(HttpRequest::Get(base + "/large")).Detach();
}

}  // namespace
}  // namespace platform
