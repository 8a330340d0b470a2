/*
 * Builds the error for a failed `DataAs`, naming the type the view wanted and the one stored, if
 * any.
 */
#include "framework/popups/popup_entity.h"

#include <stdexcept>

namespace framework {

void PopupEntityBase::ThrowWrongData(const std::type_info& wanted) const {
  throw std::logic_error("The popup's view wants a " + TypeName(wanted) + ", but it was opened with " +
                         (PopupData.has_value() ? "a " + TypeName(PopupData.type()) : "no data"));
}

}  // namespace framework
