#pragma once

#include "core/prelude.h"

namespace contracts {
using namespace core;
}
