#pragma once

#include "bonuses/prelude.h"
#include "core/rewards/rewards.h"
#include "framework/popups/popup_view.h"
#include "platform/scene/component_fields.h"
#include "platform/ui/ui.h"

namespace bonuses {

struct NewLevelPopupViewEntity {
  std::string Level;
  Ref<IReward> Reward;
  bool BonusesIncreased = false;
  std::string NewMaxBet;
  std::string NewSlotName;
  std::string NewSlotId;  // empty if the level opens no slot
  Ref<Sprite> NewSlotIcon;
};

/// The new level and what comes with it. Either button closes it.
class NewLevelPopupView final : public PopupViewBase {
 public:
  /// With the new slot's name and id, before the popup hides.
  Event<std::string, std::string> OnTryItClick;

  void SetData(const PopupEntityBase& entity) override;
  void Show() override;

  void Fields(auto& field) {
    field("backButton", backButton);
    field("tryNewSlotButton", tryNewSlotButton);
    field("levelText", levelText);
    field("rewardText", rewardText);
    field("slotNameText", slotNameText);
    field("newMaxBetText", newMaxBetText);
    field("slotIcon", slotIcon);
    field("bonusIncreasedPanel", bonusIncreasedPanel);
    field("newSlotPanel", newSlotPanel);
    field("onPopupShown", onPopupShown);
  }

 private:
  void OnCreated() override;
  void TryIt();

  Handle<ui::Button> backButton;
  Handle<ui::Button> tryNewSlotButton;
  Handle<ui::Text> levelText;
  Handle<ui::Text> rewardText;
  Handle<ui::Text> slotNameText;
  Handle<ui::Text> newMaxBetText;
  Handle<ui::Image> slotIcon;
  Handle<Node> bonusIncreasedPanel;
  Handle<Node> newSlotPanel;
  Event<> onPopupShown;

  std::string newSlotId;
  std::string newSlotName;
};

}  // namespace bonuses
