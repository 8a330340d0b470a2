#pragma once

#include "contracts/prelude.h"

namespace slot {
using namespace contracts;
}
