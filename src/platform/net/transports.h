#pragma once

#include <functional>

#include "platform/net/http.h"

namespace platform {

enum class Polling {
  Immediate,  // Poll never blocks the frame.
  UntilIdle,  // Poll waits for every request that is out, so that simulated time stands still meanwhile.
};

/// Real sockets. Certificates are always verified.
Ref<IHttpTransport> MakeCurlTransport(Polling polling = Polling::Immediate);

/// No sockets: the next Poll has `server` answer each request, in the order sent.
Ref<IHttpTransport> MakeSimulatedTransport(std::function<HttpResponse(const HttpRequest&)> server);

}  // namespace platform
