#pragma once

#include "contracts/prelude.h"

namespace bonusgames {
using namespace contracts;
}
