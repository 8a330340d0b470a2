#pragma once

#include "contracts/prelude.h"

namespace missions {
using namespace contracts;
}
