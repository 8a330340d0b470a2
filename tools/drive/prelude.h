#pragma once

#include "app/prelude.h"

namespace drive {
using namespace app;
}
