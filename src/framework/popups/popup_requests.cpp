/*
 * Sorts the outcome of a template load into a usable template or a failure.
 */
#include "framework/popups/popup_requests.h"

#include <stdexcept>

#include "platform/scene/template.h"
#include "platform/text/format.h"

namespace framework {

LoadPopupAssetResponse::LoadPopupAssetResponse(Ref<Template> result, std::exception_ptr failure)
    : Exception(std::move(failure)) {
  // A failure wins over a template that came with it; a null template without a failure leaves
  // both fields empty.
  if (Exception || !result) return;
  if (result->HasComponent<PopupViewBase>()) {
    Result = std::move(result);
  } else {
    Exception = std::make_exception_ptr(std::invalid_argument(
        Format("Can't cast {0} to {1} in {2}", result->GetRootName(), "PopupViewBase", "LoadPopupAssetResponse")));
  }
}

}  // namespace framework
