#pragma once

#include "contracts/prelude.h"

namespace settings {
using namespace contracts;
}
