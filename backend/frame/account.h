#pragma once

#include "backend/frame/feature.h"

namespace backend {

/// The player's whole state as the client reads it. Every sub-record is there, empty or off unless a feature fills it.
Json UserData(Call& call);
Json AppInfo(Call& call);

/// The routes that belong to no feature: the start-up records, analytics, push registration and receipts.
void AddAccountRoutes(Routes& routes);

}  // namespace backend
