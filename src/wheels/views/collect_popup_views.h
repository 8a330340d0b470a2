/*
 * Declares the popups that present a won prize, and the data each is opened with. The base raises
 * the show event, and the derived views write the amount in `SetData`.
 */
#pragma once

#include "core/rewards/rewards.h"
#include "framework/popups/popup_view.h"
#include "platform/ui/ui.h"
#include "wheels/prelude.h"

namespace wheels {

struct FreeWheelOfFortuneCollectPopupViewEntity {
  // Must not be null, since `SetData` calls it unchecked. The text follows the format that was set
  // on the reward before the popup opened.
  Ref<IReward> CollectReward;
  std::string Place;
};

struct RoyalWheelOfFortuneCollectPopupViewEntity {
  Ref<IReward> CollectReward;
  // Chooses between `defaultPopup` and `maxPrizePopup`.
  bool IsMaxPrize = false;
};

/// Shows a wheel's prize. The template binds its button to `Hide`, and its sound to `onShowEvent`.
class BaseWheelOfFortuneCollectPopupView : public PopupViewBase {
 public:
  void Show() override;

  void Fields(auto& field) { field("onShowEvent", onShowEvent); }

 private:
  Event<> onShowEvent;
};

class FreeWheelOfFortuneCollectPopupView final : public BaseWheelOfFortuneCollectPopupView {
 public:
  void SetData(const PopupEntityBase& entity) override;

  void Fields(auto& field) {
    // This `Fields` hides the base's, so without this call `onShowEvent` would not be bound.
    BaseWheelOfFortuneCollectPopupView::Fields(field);
    field("amountText", amountText);
  }

 private:
  Handle<ui::Text> amountText;
};

/// Has a second look for the top prize.
class RoyalWheelOfFortuneCollectPopupView final : public BaseWheelOfFortuneCollectPopupView {
 public:
  void SetData(const PopupEntityBase& entity) override;

  void Fields(auto& field) {
    BaseWheelOfFortuneCollectPopupView::Fields(field);
    field("amountTexts", amountTexts);
    field("defaultPopup", defaultPopup);
    field("maxPrizePopup", maxPrizePopup);
  }

 private:
  // Several labels with the same text, where the free popup has one.
  std::vector<Handle<ui::Text>> amountTexts;
  Handle<Node> defaultPopup;
  Handle<Node> maxPrizePopup;
};

}  // namespace wheels
