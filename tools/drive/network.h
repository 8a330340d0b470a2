#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/json/json.h"
#include "platform/net/http.h"
#include "tools/drive/prelude.h"

namespace drive {

/// One request that the game made, and what became of it.
struct SentRequest {
  double time = 0;  // Game time, in seconds since the driver began.
  std::string method;
  std::string path;  // What follows the backend's URL.
  TextPairs headers;
  Json body;                  // A JSON body, parsed; a form, as an object of texts.
  std::optional<int> status;  // Nothing while it is out; 0 for a lost connection.
  std::string replyText;      // Empty for a download.

  std::string Header(std::string_view name) const;  // Empty when it was not sent.
  Json Reply() const { return Json::Parse(replyText); }
};

/// Whether `pattern` names `path`: as its end ("user/get-user-data"), or as a folder in it ("content/"). The empty
/// pattern names every path.
bool PathMatches(std::string_view path, std::string_view pattern);

/// What happens to the next requests on a path.
struct Fault {
  static constexpr int kAlways = -1;

  std::string path;  // See PathMatches.
  int times = 1;
  bool reachesBackend = true;  // If not, the reply is a lost connection until `rewrite` makes it something else.
  Seconds delay{0};
  std::function<void(HttpResponse&)> rewrite;
};

/// Stands between the game and its transport: keeps a record of the requests, and spoils the replies it is told to.
class Network : public IHttpTransport {
 public:
  Network(Ref<IHttpTransport> transport, std::string backendUrl, std::function<double()> time);

  Task<HttpResponse> Send(HttpRequest request) override;
  void Poll() override { transport->Poll(); }

  /// The requests of the running game that have no reply yet.
  size_t CountOut() const { return out.use_count() - 1; }

  std::vector<Fault> faults;  // A request meets the first that names its path.
  std::vector<Ref<SentRequest>> requests;

  // Not events, whose subscriptions would end with the game.

  /// The backend has acted and says this; no fault has touched it yet.
  std::function<void(Ref<SentRequest>, const HttpResponse&)> onAnswered;
  /// The game is about to get what the record now holds.
  std::function<void(Ref<SentRequest>)> onDelivered;

 private:
  Ref<SentRequest> Record(const HttpRequest& request);
  Fault TakeFault(std::string_view path);

  Ref<IHttpTransport> transport;
  std::string backendUrl;
  std::function<double()> time;
  Ref<bool> out = Make<bool>();  // held by each request while it is out, however its task ends
};

}  // namespace drive
