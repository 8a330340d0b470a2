#pragma once

#include "framework/numbers/number_formatter.h"
#include "framework/ui/hint_view.h"
#include "platform/di/binding_id.h"
#include "platform/ui/button.h"
#include "slot/prelude.h"

namespace slot {

using CommasFormatter = WithId<INumberFormatter, NumberFormatterType::Commas>;

/// The bet selector: minus, plus and max step through the list of bets.
class BetPanelView : public Component {
 public:
  Event<uint64_t> BetChanged;

  void Fields(auto& field) {
    field("plusBetButton", plusBetButton);
    field("minusBetButton", minusBetButton);
    field("maxBetButton", maxBetButton);
    field("currentBetText", currentBetText);
    field("hint", hint);
  }
  void Inject(CommasFormatter commas) { formatter = commas; }

  /// The bets run from the lowest up, and need not hold `currentBet`. Raises `BetChanged` even if nothing has changed.
  void SetBetInfo(std::vector<uint64_t> bets, uint64_t currentBet);
  /// One lock serves a running spin and auto spin: the last call counts.
  void DisableInput(bool disable);

 private:
  enum class BetButtonAction { DecreaseBet, IncreaseBet, MaxBet };

  void OnCreated() override;

  void HandleChangeBetButtons(BetButtonAction betButtonAction);
  void SetBet(uint64_t bet, bool isAnimated);
  void CheckBetButtonsInteractable();
  int LastIndex() const { return static_cast<int>(availableBets.size()) - 1; }

  Handle<ui::Button> plusBetButton;
  Handle<ui::Button> minusBetButton;
  Handle<ui::Button> maxBetButton;
  Handle<ui::Text> currentBetText;
  Handle<HintView> hint;
  Ref<INumberFormatter> formatter;

  std::vector<uint64_t> availableBets;
  int currentBetIndex = 0;  // negative while the bet lies below or above all of the list
  bool isDisable = false;
  anim::Tween betAnimation;
};

}  // namespace slot
