/*
 * Puts the bet, spin, win and bonus parts of the bottom strip behind the one interface that its
 * manager talks to. The panel holds handles to the parts and no state of its own, so a question
 * such as IsAutoSpins is answered by the part that knows.
 */
#pragma once

#include "slot/screen/bet_panel_view.h"
#include "slot/screen/bonus_button_views.h"
#include "slot/screen/screen_contracts.h"
#include "slot/screen/spin_button_view.h"

namespace slot {

/// The win counter. It is hidden while there is no win.
class SlotBottomPanelWinAmountView : public Component {
 public:
  void Fields(auto& field) {
    field("panel", panel);
    field("currentWinAmount", currentWinAmount);
  }
  // Has to come before the first SetAmount with a win, which formats its start value at once.
  void Inject(CommasFormatter commas) { formatter = commas; }

  /// Replaces a count that still runs.
  void SetAmount(uint64_t oldValue, uint64_t newValue);

 private:
  Handle<Node> panel;
  Handle<ui::Text> currentWinAmount;
  Ref<INumberFormatter> formatter;
  // Kept so that the next SetAmount can kill it before it starts its own.
  anim::Tween count;
};

/// The strip under the reels. It passes each call on to one of its five parts, and their events back.
class BottomPanelView : public Component, public IBottomPanelView {
 public:
  void Fields(auto& field) {
    field("betPanelView", betPanelView);
    field("spinButtonView", spinButtonView);
    field("winAmountView", winAmountView);
    field("hourlyButtonView", hourlyButtonView);
    field("missionsButtonView", missionsButtonView);
  }

  void SetViewEntity(const BottomPanelViewEntity& entity) override;
  bool IsAutoSpins() const override { return spinButtonView->IsAutoSpins(); }
  void SetIsAutoSpins(bool isAutoSpins) override;
  // A win of 500 counts from 0 to 500, while 0 becomes SetAmount(0, 0), which hides the counter.
  void SetWinAmount(uint64_t winAmount) override { SetWinAmount(0, winAmount); }
  void SetWinAmount(uint64_t oldValue, uint64_t newValue) override { winAmountView->SetAmount(oldValue, newValue); }
  void SetHourlyView(bool isAvailable, uint64_t availableAt, const std::string& type,
                     const std::string& amountText) override;
  void SetMissionView(bool isAvailable, uint64_t availableAt, float percent, const std::string& description) override;
  void SetBetPanelState(bool locked) override { betPanelView->DisableInput(locked); }
  void ShowMissionsHint() override { missionsButtonView->ShowHint(); }

 private:
  void OnCreated() override;
  // Tells the subscribers that the panel is going. The manager passes this on, and for the slot's
  // controller it ends the visit.
  void OnDestroyed() override { OnHided(); }

  Handle<BetPanelView> betPanelView;
  Handle<SpinButtonView> spinButtonView;
  Handle<SlotBottomPanelWinAmountView> winAmountView;
  Handle<SlotHourlyButtonView> hourlyButtonView;
  Handle<SlotMissionsButtonView> missionsButtonView;
};

}  // namespace slot
