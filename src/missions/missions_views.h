/*
 * Shows the missions list, its rows and the lobby button. An entity goes in through SetData or
 * SetViewEntity, and collect taps and the countdown's end come out as events for others to handle.
 * The popup receives its rows as finished nodes and only re-parents them, so a row is filled
 * separately through its own SetData. Each view lists its widget handles in Fields.
 */
#pragma once

#include "core/controllers/entrance.h"
#include "framework/popups/popup_view.h"
#include "framework/time/timer.h"
#include "framework/ui/notification_indicator.h"
#include "missions/missions_manager.h"
#include "platform/ui/ui.h"

namespace missions {

/// One row of the list.
class MissionItemView final : public Component {
 public:
  // Carries no payload, so a subscriber must know for itself which row it belongs to.
  Event<> OnCollectButtonClick;

  /// The further down a pending row is, the more it is dimmed.
  void SetData(const MissionViewEntity& entity, size_t index);
  // Sets every panel on each call, so a row can go from any status to any other without a reset.
  void SetPanel(MissionStatusType statusType);

  // Offers each private handle to the visitor under a name. A handle left out here stays unknown
  // to the visitor.
  void Fields(auto& field) {
    field("activePanel", activePanel);
    field("completedPanel", completedPanel);
    field("disabledPanel", disabledPanel);
    field("prizesText", prizesText);
    field("infoText", infoText);
    field("collectButton", collectButton);
    field("progressBarImage", progressBarImage);
    field("progressBarText", progressBarText);
    field("disabledOverlay", disabledOverlay);
  }

 private:
  void OnCreated() override;

  Handle<Node> activePanel;
  Handle<Node> completedPanel;
  Handle<Node> disabledPanel;
  std::vector<Handle<ui::Text>> prizesText;
  std::vector<Handle<ui::Text>> infoText;
  Handle<ui::Button> collectButton;
  Handle<ui::Image> progressBarImage;
  Handle<ui::Text> progressBarText;
  Handle<ui::Image> disabledOverlay;
};

struct MissionsPopupViewEntity {
  // Nodes of rows already built. SetData dereferences each one, so none may be null.
  std::vector<Handle<Node>> ItemTransforms;
  uint64_t EndAt = 0;
  bool IsAllCompleted = false;
};

/// The list, under a countdown to the end of the period. The rows are made by its controller.
class MissionsPopupView final : public PopupViewBase {
 public:
  Event<> OnCountingEnd;

  void SetData(const PopupEntityBase& entity) override;
  void AddItem(Node& item) { item.SetParent(itemsParent); }
  void UpdateTimer(uint64_t endAt) { timer->StartCounting(endAt); }
  void SetIsAllCompleted(bool isCompleted);

  void Fields(auto& field) {
    field("backButton", backButton);
    field("itemsParent", itemsParent);
    field("timer", timer);
    field("availableTomorrowPanel", availableTomorrowPanel);
  }

 private:
  void OnCreated() override;

  Handle<ui::Button> backButton;
  Handle<Node> itemsParent;
  Handle<Timer> timer;
  Handle<Node> availableTomorrowPanel;
};

/// Shows the coins of a `MissionsSuccessViewEntity`.
class MissionsSuccessCollectPopup final : public PopupViewBase {
 public:
  void SetData(const PopupEntityBase& entity) override;

  void Fields(auto& field) { field("amountText", amountText); }

 private:
  Handle<ui::Text> amountText;
};

/// The button in the lobby.
class MissionsButtonView final : public EntranceView {
 public:
  void SetViewEntity(const MissionsButtonViewEntity& entity);

  void Fields(auto& field) {
    field("notificationIndicator", notificationIndicator);
    field("timer", timer);
  }

 private:
  Handle<NotificationIndicator> notificationIndicator;
  Handle<Timer> timer;
};

}  // namespace missions
