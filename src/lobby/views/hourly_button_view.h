#pragma once

#include "framework/time/timer.h"
#include "lobby/prelude.h"
#include "platform/scene/component_fields.h"
#include "platform/ui/ui.h"

namespace lobby {

/// Counts down to the hourly bonus, and then offers it. A tap disables the button until the next `SetData`; it is
/// `LobbyView` that passes the tap on.
class LobbyHourlyButtonView final : public Component {
 public:
  static constexpr char FREE_COINS_TEXT[] = "FREE COINS IN";
  static constexpr char SUPER_BONUS_TEXT[] = "SUPER BONUS IN";

  /// Any `type` but "coin" is the super bonus. `prizeNumber` counts from 1.
  void SetData(bool isAvailable, uint64_t availableAt, std::string_view type, int prizeNumber);
  void ShowWaitingPanel(uint64_t availableAt);
  void ShowCollectPanel();

  void Fields(auto& field) {
    field("waitPanel", waitPanel);
    field("coinPanel", coinPanel);
    field("freeSpinsPanel", freeSpinsPanel);
    field("timer", timer);
    field("waitingLabelText", waitingLabelText);
    field("progressBarImages", progressBarImages);
  }

 private:
  void OnCreated() override;
  void SetCollectable(bool collectable);

  Handle<Node> waitPanel;
  Handle<Node> coinPanel;
  Handle<Node> freeSpinsPanel;
  Handle<Timer> timer;
  Handle<ui::Text> waitingLabelText;
  std::vector<Handle<Node>> progressBarImages;

  Handle<ui::Button> button;
  bool isCoin = false;
  int nextPrizeNumber = 0;
};

}  // namespace lobby
