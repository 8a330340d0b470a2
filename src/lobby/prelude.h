#pragma once

#include "contracts/prelude.h"

namespace lobby {
using namespace contracts;
}
