/*
 * Answers requests with a function in place of a network. Send checks the request and parks it;
 * the next Poll releases the parked ones, and only then does the function run, under the same
 * length limit as a real reply.
 */
#include <utility>
#include <vector>

#include "platform/net/transports.h"

namespace platform {
namespace {

class SimulatedTransport : public IHttpTransport {
 public:
  explicit SimulatedTransport(std::function<HttpResponse(const HttpRequest&)> server) : server(std::move(server)) {}

  Task<HttpResponse> Send(HttpRequest request) override {
    CheckRequest(request);
    co_await waiting.emplace_back().GetTask();
    HttpResponse response = server(request);
    if (response.body.size() > request.maxReplyBytes) throw ReplyTooLong(request);
    // Progress is reported once, as already complete.
    if (request.onProgress && response.IsSuccess()) request.onProgress(response.body.size(), response.body.size());
    co_return response;
  }

  void Poll() override {
    // Takes the list away first, so that a request sent by a resumed caller waits for the next
    // Poll instead of growing the vector under this loop.
    for (CompletionSource<>& turn : std::exchange(waiting, {})) turn.TryComplete();
  }

 private:
  std::function<HttpResponse(const HttpRequest&)> server;
  std::vector<CompletionSource<>> waiting;
};

}  // namespace

Ref<IHttpTransport> MakeSimulatedTransport(std::function<HttpResponse(const HttpRequest&)> server) {
  return Make<SimulatedTransport>(std::move(server));
}

}  // namespace platform
