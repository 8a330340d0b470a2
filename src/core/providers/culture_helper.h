#pragma once

#include "core/prelude.h"
#include "platform/device/device.h"
#include "platform/text/culture.h"

namespace core {

struct CultureHelper {
  /// The usual culture of the device's language ("German" gives "de-DE"); the current culture if it names no language.
  static Culture GetCultureInfo(const DeviceInfo& device);
};

}  // namespace core
