#pragma once

#include "contracts/prelude.h"

namespace inapp {
using namespace contracts;
}
