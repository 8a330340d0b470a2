#include "core/triggers/triggers.h"

#include <algorithm>

#include "core/triggers/trigger_converter.h"

namespace core {
namespace {

Json With(Json trigger, std::string_view argument, Json value) {
  trigger.Set(argument, std::move(value));
  return trigger;
}

}  // namespace

Ref<TriggerBase> TriggerBase::ReadJson(const Json& json) {
  return TriggerConverter::ReadJson(json);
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
