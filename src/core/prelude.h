#pragma once

#include "framework/prelude.h"

namespace core {
using namespace framework;
}
