#pragma once

#include "framework/popups/popup_view.h"
#include "piggybank/piggy_bank_data.h"
#include "platform/scene/component_fields.h"
#include "platform/ui/ui.h"

namespace piggybank {

struct PiggyBankPopupViewEntity {
  Handle<Node> ItemTransfrom;
  float ProgressBarFilling = 0;
};

/// The pot's coins, and the button that buys them.
class PiggyBankPaymentItemView final : public Component {
 public:
  void SetData(PiggyBankPaymentItemViewEntity newEntity);

  void Fields(auto& field) {
    field("buyButton", buyButton);
    field("price", price);
    field("prize", prize);
  }

  Event<PiggyBankPaymentItemViewEntity> onBuyClick;

 private:
  void OnCreated() override;

  Handle<ui::Button> buyButton;
  Handle<ui::Text> price;
  Handle<ui::Text> prize;
  PiggyBankPaymentItemViewEntity entity;
};

/// Shows how full the pot is, and holds the offer's item.
class PiggyBankPopupView final : public PopupViewBase {
 public:
  void SetData(const PopupEntityBase& entity) override;
  Handle<Node> ItemParent() const { return itemParent; }

  void Fields(auto& field) {
    field("backButton", backButton);
    field("itemParent", itemParent);
    field("progressBar", progressBar);
  }

 private:
  void OnCreated() override;

  Handle<ui::Button> backButton;
  Handle<Node> itemParent;
  Handle<ui::Image> progressBar;
};

/// Shows what the broken pot held. The template binds its button to `Hide`.
class PiggyBankPaymentSuccessPopup final : public PopupViewBase {
 public:
  void SetData(const PopupEntityBase& entity) override;
  void Show() override;

  void Fields(auto& field) {
    field("amountText", amountText);
    field("onShowEvent", onShowEvent);
  }

 private:
  Handle<ui::Text> amountText;
  Event<> onShowEvent;
};

}  // namespace piggybank
