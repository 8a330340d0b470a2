#pragma once

#include "contracts/prelude.h"

namespace puzzle {
using namespace contracts;
}
