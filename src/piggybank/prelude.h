#pragma once

#include "contracts/prelude.h"

namespace piggybank {
using namespace contracts;
}
