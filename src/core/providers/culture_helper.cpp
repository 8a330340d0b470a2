/*
 * Finds the first known language whose English name equals the device's exactly, and falls back if
 * none does.
 */
#include "core/providers/culture_helper.h"

namespace core {

Culture CultureHelper::GetCultureInfo(const DeviceInfo& device) {
  for (const Language& language : AllLanguages()) {
    if (language.englishName == device.systemLanguage) return Culture::CreateSpecific(language.twoLetterCode);
  }
  return Culture::Current();
}

}  // namespace core
