#pragma once

#include "contracts/prelude.h"

namespace offers {
using namespace contracts;
}
