#include "core/triggers/trigger_converter.h"

namespace core {
namespace {

Ref<TriggerBase> ReadLoginTrigger(const Json& json) {
  const Json* limit = json.Find("limitType");
  const std::string limitType = limit ? limit->ToText() : "";
  if (limitType == "lifetime") {
    const Json* limitValue = json.Find("limitValue");
    if (limitValue && !limitValue->IsNull()) {
      return Make<TriggerOnLoginRestrictedPerApp>(FromJson<int>(*limitValue), json["thisInAppMessageId"].ToText());
    }
  } else if (!limitType.empty()) {
    LogError("limit type not implemented " + limitType);
  }
  return Make<TriggerOnLogin>();
}

}  // namespace

Ref<TriggerBase> TriggerConverter::ReadJson(const Json& json) {
  const std::string type = json["triggerType"].ToText();
  if (type == "login") return ReadLoginTrigger(json);
  if (type == "first_login") return Make<TriggerOnFirstLogin>();
  if (type == "payment_success") return Make<TriggerOnPaymentSuccess>();
  if (type == "payment_close") return Make<TriggerShopClose>(false);
  if (type == "popup_close") return Make<TriggerOnPopupClose>(json["closePopupId"].ToText());
  if (type == "slot_close") return Make<TriggerOnSlotClose>(json["closeSlotId"].ToText());
  if (type == "back_to_lobby") return Make<TriggerOnBackToLobby>();
  if (type != "none") LogError("Can't cast trigger type " + type);
  return Make<TriggerNone>();
}

}  // namespace core
