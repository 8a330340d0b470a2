#pragma once

#include "framework/popups/popup_view.h"
#include "framework/ui/coin_collect_animation_view.h"
#include "platform/anim/animator.h"
#include "platform/ui/ui.h"
#include "wheels/prelude.h"

namespace wheels {

struct WheelOfFortunePopupViewEntity {
  std::vector<Handle<Node>> Sectors;
};

struct RoyalWheelOfFortunePopupViewEntity : WheelOfFortunePopupViewEntity {
  std::string SpinPrice;
  std::string MaxPrize;
};

/// A wheel of twelve sectors, with the player's coins. The template puts the pointer where sector 0 starts.
class BaseWheelOfFortunePopupView : public PopupViewBase {
 public:
  Event<> OnSpinButtonClick;

  void SetData(const PopupEntityBase& entity) override;
  void Show() override;

  void DisableSpinButton() { spinButton->SetInteractable(false); }
  void EnableSpinButton() { spinButton->SetInteractable(true); }

  void SetBalance(const std::string& text) { userCoinsAmount->SetText(text); }
  /// Flies a coin for each text, and shows that text as the coin lands.
  void SetBalanceWithAnimation(std::vector<std::string> texts);

  /// Turns clockwise from wherever it stands, and completes when that sector rests under the pointer.
  Task<> DoSpin(int sectorOffset);
  void ResetSpin();

  void Fields(auto& field) {
    field("spinButton", spinButton);
    field("backButton", backButton);
    field("sectorParent", sectorParent);
    field("userCoinsAmount", userCoinsAmount);
    field("wheelAnimator", wheelAnimator);
    field("sectorsFade", sectorsFade);
    field("coinCollectAnimationView", coinCollectAnimationView);
    field("OnSpin", OnSpin);
  }

 protected:
  void InitializeSectors(const std::vector<Handle<Node>>& sectors);

 private:
  static constexpr float SECTOR_ANGLE = 30;
  static constexpr float CYCLE_ANGLE = 360;
  static constexpr float ANIMATION_CYCLES_COUNT = 4;
  static constexpr Seconds SPIN_ANIMATION_TIME = 3s;
  static constexpr char ANIMATOR_SPIN_VAR[] = "IsSpin";
  static constexpr char ANIMATOR_RESET_VAR[] = "Reset";

  void OnCreated() override;
  void SetSector(Node& sector, float angle);

  Handle<ui::Button> spinButton;
  Handle<ui::Button> backButton;
  Handle<Node> sectorParent;
  Handle<ui::Text> userCoinsAmount;
  Handle<anim::Animator> wheelAnimator;
  Handle<Node> sectorsFade;
  Handle<CoinCollectAnimationView> coinCollectAnimationView;
  Event<> OnSpin;
};

class FreeWheelOfFortunePopupView final : public BaseWheelOfFortunePopupView {};

/// Also shows the price of a spin and the top prize.
class RoyalWheelOfFortunePopupView final : public BaseWheelOfFortunePopupView {
 public:
  void SetData(const PopupEntityBase& entity) override;

  void Fields(auto& field) {
    BaseWheelOfFortunePopupView::Fields(field);
    field("spinPriceText", spinPriceText);
    field("maxPrizeText", maxPrizeText);
  }

 private:
  Handle<ui::Text> spinPriceText;
  Handle<ui::Text> maxPrizeText;
};

}  // namespace wheels
