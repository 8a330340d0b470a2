#pragma once

#include "contracts/prelude.h"

namespace bonuses {
using namespace contracts;
}
