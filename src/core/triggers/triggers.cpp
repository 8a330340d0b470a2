#include "core/triggers/triggers.h"

#include <algorithm>

namespace core {
namespace {

Json With(Json trigger, std::string_view argument, Json value) {
  trigger.Set(argument, std::move(value));
  return trigger;
}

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

Ref<TriggerBase> TriggerBase::ReadJson(const Json& json) {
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

bool TriggerBase::Matches(const TriggerBase& fired, LoginTriggerStorage&) const {
  return WriteJson() == fired.WriteJson();
}

Json TriggerBase::WriteJson() const {
  return Json::Object({{"TriggerType", ToJson(triggerType)}});
}

Json TriggerShopClose::WriteJson() const {
  return With(TriggerBase::WriteJson(), "WasPayment", WasPayment);
}

Json TriggerOnPopupClose::WriteJson() const {
  return With(TriggerBase::WriteJson(), "PopupId", PopupId);
}

Json TriggerOnSlotClose::WriteJson() const {
  return With(TriggerBase::WriteJson(), "SlotId", SlotId);
}

Json TriggerOnLoginRestrictedPerApp::WriteJson() const {
  return With(With(TriggerBase::WriteJson(), "ShowTimes", ShowTimes), "SomeId", SomeId);
}

bool TriggerOnLoginRestrictedPerApp::Matches(const TriggerBase& fired, LoginTriggerStorage& triggersStorage) const {
  return fired.GetTriggerType() == TriggerType::OnLogin && CanTriggerBeApply(triggersStorage);
}

bool TriggerOnLoginRestrictedPerApp::CanTriggerBeApply(LoginTriggerStorage& triggersStorage) const {
  // Read anew for each count: every limited trigger shares this one record.
  const auto state = Make<LoginTriggerState>(*triggersStorage.Data());
  const auto entry = std::ranges::find(state->entities, SomeId, &LoginTriggerStateData::id);
  if (entry == state->entities.end()) {
    state->entities.push_back({SomeId, 1});
  } else if (entry->currentAmount < ShowTimes) {
    ++entry->currentAmount;
  } else {
    return false;
  }
  triggersStorage.UpdateStorage(state);
  return true;
}

}  // namespace core
