#pragma once

#include <string>
#include <vector>

#include "core/storage/prefs_storage.h"
#include "framework/bus/messages.h"

// A trigger names a moment at which something may be offered to the player. The same classes serve the trigger that
// is fired and the one that the backend configures.

namespace core {

enum class TriggerType {
  None,
  OnLogin,
  OnFirstLogin,
  OnPaymentSuccess,
  OnShopClosed,
  OnPopupClosed,
  OnSlotClosed,
  BackToLobby,
};

struct LoginTriggerStateData {
  std::string id;  // of the message
  int currentAmount = 0;

  void Fields(auto& field) {
    field("id", id);
    field("currentAmount", currentAmount);
  }
};

/// How often each limited login trigger has matched, over the life of the installation.
struct LoginTriggerState {
  std::vector<LoginTriggerStateData> entities;

  void Fields(auto& field) { field("FooEntities", entities); }
};

using LoginTriggerStorage = IPrefsStorage<LoginTriggerState>;

class TriggerBase {
 public:
  virtual ~TriggerBase() = default;

  TriggerType GetTriggerType() const { return triggerType; }

  /// Whether `fired` is the moment that this configured trigger waits for. Not a mere comparison: a limited trigger
  /// counts the match in `triggersStorage`, so ask once for each fired trigger.
  virtual bool Matches(const TriggerBase& fired, LoginTriggerStorage& triggersStorage) const;

  /// An unknown kind is logged and read as a trigger that never fires.
  static Ref<TriggerBase> ReadJson(const Json& json);

  /// The kind with its arguments. It serves comparison and cannot be read back.
  virtual Json WriteJson() const;

 protected:
  explicit TriggerBase(TriggerType triggerType) : triggerType(triggerType) {}

 private:
  TriggerType triggerType;
};

/// A trigger without arguments.
template <TriggerType kType>
class PlainTrigger : public TriggerBase {
 public:
  PlainTrigger() : TriggerBase(kType) {}
};

using TriggerNone = PlainTrigger<TriggerType::None>;
using TriggerOnLogin = PlainTrigger<TriggerType::OnLogin>;
using TriggerOnFirstLogin = PlainTrigger<TriggerType::OnFirstLogin>;
using TriggerOnPaymentSuccess = PlainTrigger<TriggerType::OnPaymentSuccess>;
using TriggerOnBackToLobby = PlainTrigger<TriggerType::BackToLobby>;

class TriggerShopClose : public TriggerBase {
 public:
  explicit TriggerShopClose(bool wasPayment) : TriggerBase(TriggerType::OnShopClosed), WasPayment(wasPayment) {}
  Json WriteJson() const override;

  const bool WasPayment;
};

class TriggerOnPopupClose : public TriggerBase {
 public:
  explicit TriggerOnPopupClose(std::string popupId)
      : TriggerBase(TriggerType::OnPopupClosed), PopupId(std::move(popupId)) {}
  Json WriteJson() const override;

  const std::string PopupId;
};

class TriggerOnSlotClose : public TriggerBase {
 public:
  explicit TriggerOnSlotClose(std::string slotId) : TriggerBase(TriggerType::OnSlotClosed), SlotId(std::move(slotId)) {}
  Json WriteJson() const override;

  const std::string SlotId;
};

/// Matches the first `ShowTimes` logins of the installation for the message `SomeId`, and always the very first.
class TriggerOnLoginRestrictedPerApp : public TriggerOnLogin {
 public:
  TriggerOnLoginRestrictedPerApp(int showTimes, std::string someId) : ShowTimes(showTimes), SomeId(std::move(someId)) {}
  bool Matches(const TriggerBase& fired, LoginTriggerStorage& triggersStorage) const override;
  Json WriteJson() const override;

  const int ShowTimes;
  const std::string SomeId;

 private:
  bool CanTriggerBeApply(LoginTriggerStorage& triggersStorage) const;
};

/// `eventBus->Fire(OnTriggerFiredSignal{Make<TriggerShopClose>(true)})`
struct OnTriggerFiredSignal : SignalBaseWithParameter<Ref<const TriggerBase>> {
  bool Is(TriggerType type) const { return Model->GetTriggerType() == type; }

  /// The trigger with its arguments, or null if it is of another class.
  template <class Trigger>
  const Trigger* As() const {
    return dynamic_cast<const Trigger*>(Model.get());
  }
};

}  // namespace core
