#pragma once

#include "tools/drive/driver.h"

namespace drive {

/// Carries out one control command if it is about the network, the clock or the device. False leaves it to the backend.
bool ControlOutside(Driver& driver, std::string_view name, const Json& argument);

}  // namespace drive
