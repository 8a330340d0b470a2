#pragma once

#include "backend/backend.h"
#include "platform/net/http.h"
#include "tools/drive/prelude.h"

namespace drive {

/// Has a backend in this process answer a request, which it gets as the bytes that a socket would have brought.
/// Any URL outside `backendUrl` is a host that cannot be found.
HttpResponse AskLocalBackend(backend::Backend& server, std::string_view backendUrl, const HttpRequest& request);

}  // namespace drive
