#pragma once

#include "contracts/prelude.h"

namespace rateus {
using namespace contracts;
}
