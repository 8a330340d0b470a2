#pragma once

#include "core/triggers/triggers.h"

namespace core {

/// The backend's spelling of the triggers; every `Ref<TriggerBase>` field is read through it. It only reads. An unknown
/// kind or limit is logged, and a trigger that lacks its argument fails the read.
struct TriggerConverter {
  static Ref<TriggerBase> ReadJson(const Json& json);
};

}  // namespace core
