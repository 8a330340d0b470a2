#pragma once

#include "framework/time/timer.h"
#include "framework/ui/hint_view.h"
#include "platform/anim/skeleton.h"
#include "platform/ui/button.h"
#include "slot/prelude.h"

// The two rewards that can be collected without leaving the slot. Each view needs a button on its own node, which a
// collecting press switches off until the next `SetData`.

namespace slot {

/// Counts down to the hourly bonus, and then offers it.
class SlotHourlyButtonView : public Component {
 public:
  Event<> OnCollect;
  Event<> OnClaimEvent;  // for the template

  void Fields(auto& field) {
    field("waitingPanel", waitingPanel);
    field("activePanel", activePanel);
    field("coinsIcons", coinsIcons);
    field("freeSpinIcons", freeSpinIcons);
    field("timer", timer);
    field("hint", hint);
    field("activeGraphics", activeGraphics);
    field("onClaimEvent", OnClaimEvent);
  }
  void Operations(auto& operation) { operation("ButtonClick", &SlotHourlyButtonView::ButtonClick); }

  void SetData(bool isAvailable, uint64_t availableAt, const std::string& type, const std::string& amount);

 private:
  void OnCreated() override;

  void ShowWaitingPanel(uint64_t availableAt);
  void ShowActivePanel();
  void SetPanel(bool active);
  void SetActiveGraphicsState(bool isStop);
  void ButtonClick();

  Handle<Node> waitingPanel;
  Handle<Node> activePanel;
  std::vector<Handle<Node>> coinsIcons;
  std::vector<Handle<Node>> freeSpinIcons;
  Handle<Timer> timer;
  Handle<HintView> hint;
  std::vector<Handle<anim::Skeleton>> activeGraphics;

  Handle<ui::Button> button;
  bool isCoin = false;
  bool isActive = false;
  std::string amountText;
};

/// A lock while there is no mission, a rising liquid while one runs, and a gift once it is done.
class SlotMissionsButtonView : public Component {
 public:
  Event<> OnClaimClick;
  Event<> OnClaimEvent;  // for the template

  void Fields(auto& field) {
    field("giftPanel", giftPanel);
    field("lockPanel", lockPanel);
    field("liquidPanel", liquidPanel);
    field("timer", timer);
    field("hint", hint);
    field("liquidAnimation", liquidAnimation);
    field("claimAnimation", claimAnimation);
    field("onClaimEvent", OnClaimEvent);
  }

  /// `percent` runs from 0 to 1.
  void SetData(bool isAvailable, uint64_t availableAt, float percent, const std::string& newDescription);
  /// Nothing without a description.
  void ShowHint();

 private:
  enum class PanelType { Lock, Gift, Liquid };
  static constexpr const char* LIQUID_ANIMATION_FORMAT = "lvl {0}";

  void OnCreated() override;

  void ShowPanel(PanelType panelToShow);
  void ShowLockPanel(uint64_t availableAt);
  void ShowClaimPanel();
  void ShowLiquidPanel(float percent);
  void SetDescription(const std::string& newDescription);
  void ButtonClickHandler();

  Handle<Node> giftPanel;
  Handle<Node> lockPanel;
  Handle<Node> liquidPanel;
  Handle<Timer> timer;
  Handle<HintView> hint;
  Handle<anim::Skeleton> liquidAnimation;
  Handle<anim::Skeleton> claimAnimation;

  Handle<ui::Button> button;
  std::string description;
  PanelType currentType = PanelType::Lock;
  int currentPercent = -1;  // the liquid's level, in tenths
};

}  // namespace slot
