/*
 * Declares the panel that turns four multipliers and a bet into prize texts. The texts come from
 * the template and the formatter is injected; both must be there before `SetViewEntity`, which
 * does not check them.
 */
#pragma once

#include "framework/numbers/number_formatter.h"
#include "platform/ui/text.h"
#include "slot/machine/machine_contracts.h"

namespace slot {

/// The four jackpots at the current bet.
class JackpotPanelView final : public Component, public IJackpotPanelView {
 public:
  void Fields(auto& field) {
    field("miniJackpot", miniJackpot);
    field("minorJackpot", minorJackpot);
    field("majorJackpot", majorJackpot);
    field("grandJackpot", grandJackpot);
  }

  void Inject(Ref<INumberFormatter> formatter) { numberFormatter = std::move(formatter); }

  // The bet is not kept, so a new bet needs another call.
  void SetViewEntity(const JackpotViewEntity& entity, uint64_t bet) override;

 private:
  Handle<ui::Text> miniJackpot;
  Handle<ui::Text> minorJackpot;
  Handle<ui::Text> majorJackpot;
  Handle<ui::Text> grandJackpot;
  Ref<INumberFormatter> numberFormatter;
};

}  // namespace slot
