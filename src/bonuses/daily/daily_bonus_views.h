#pragma once

#include "bonuses/daily/daily_bonus_manager.h"
#include "core/controllers/entrance.h"
#include "framework/popups/popup_view.h"
#include "framework/ui/notification_indicator.h"
#include "platform/ui/ui.h"

namespace bonuses {

/// The lobby's button.
class DailyBonusButtonView final : public EntranceView {
 public:
  void SetNotificationAmount(int amount) { notificationIndicator->SetNotificationCount(amount); }

  void Fields(auto& field) { field("notificationIndicator", notificationIndicator); }

 private:
  Handle<NotificationIndicator> notificationIndicator;
};

/// One day of the round.
class DayItemView final : public Component {
 public:
  void SetData(const DayViewEntity& day);

  void Fields(auto& field) {
    field("checkmark", checkmark);
    field("defaultPanel", defaultPanel);
    field("todayPanel", todayPanel);
    field("coinsAmountText", coinsAmountText);
    field("freeSpinsAmountText", freeSpinsAmountText);
    field("FreeSpinsPanels", FreeSpinsPanels);
    field("CoinsPanels", CoinsPanels);
    field("plusMark", plusMark);
  }

 private:
  void SetReward(const IReward& reward);

  Handle<Node> checkmark;
  Handle<Node> defaultPanel;
  Handle<Node> todayPanel;
  Handle<ui::Text> coinsAmountText;
  Handle<ui::Text> freeSpinsAmountText;  // may be absent
  std::vector<Handle<Node>> FreeSpinsPanels;
  std::vector<Handle<Node>> CoinsPanels;
  Handle<Node> plusMark;  // may be absent
};

/// The round of gifts. A tap disables the collect button until the next `SetData`.
class DailyBonusPopupView final : public PopupViewBase {
 public:
  Event<> OnCollectButtonClick;

  void SetData(const PopupEntityBase& entity) override { SetData(entity.DataAs<DailyBonusViewEntity>()); }
  /// Days for which the template has no item are not shown.
  void SetData(const DailyBonusViewEntity& round);

  void Fields(auto& field) {
    field("backButton", backButton);
    field("collectButton", collectButton);
    field("roundItems", roundItems);
  }

 private:
  void OnCreated() override;
  void CollectButtonClickHandler();

  Handle<ui::Button> backButton;
  Handle<ui::Button> collectButton;
  std::vector<Handle<DayItemView>> roundItems;
};

}  // namespace bonuses
