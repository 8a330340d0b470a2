#pragma once

#include "contracts/prelude.h"

namespace app {
using namespace contracts;
}
