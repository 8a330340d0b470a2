#pragma once

#include "contracts/prelude.h"

namespace wheels {
using namespace contracts;
}
