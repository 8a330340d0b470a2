#pragma once

#include "platform/async/async.h"
#include "platform/log/log.h"

namespace framework {
using namespace platform;
}
