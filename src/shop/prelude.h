#pragma once

#include "contracts/prelude.h"

namespace shop {
using namespace contracts;
}
