#pragma once

#include "core/controllers/entrance.h"
#include "framework/popups/popup_view.h"
#include "platform/scene/component_fields.h"
#include "platform/scene/config.h"
#include "platform/ui/ui.h"
#include "shop/shop_data.h"

namespace shop {

struct PaymentItemViewEntity {
  PaymentViewData data;
  std::string Price;
  std::string OldPrize;
  std::string Prize;  // all its coins together
  std::vector<Handle<Node>> ExternalRewards;
};

struct ShopPopupViewEntity {
  Ref<Sprite> ExternalBackground;  // null keeps the template's
  ShopDailyRewardViewData ShopDailyRewardDto;
  std::vector<Handle<Node>> ItemTransforms;
};

/// One purchase, from its buy button to its success popup.
struct SuccessPaymentViewEntity {
  std::string Sku;
  std::string Place;
  core::Rewards Rewards;
  std::string Prize;  // all its coins together; the purchase flow writes it
};

struct PaymentItemViewConfig {
  std::string Id;
  Ref<platform::Sprite> Sprite;

  void Fields(auto& field) {
    field("Id", Id);
    field("Sprite", Sprite);
  }
};

/// The pictures of the coin packages, by the names that the backend gives them.
struct PaymentItemsViewConfig : Config {
  std::vector<PaymentItemViewConfig> items;

  /// Null for an unknown id.
  Ref<Sprite> GetSprite(std::string_view id) const;

  void Fields(auto& field) { field("items", items); }
};

/// One coin package.
class PaymentPopupItemView final : public Component {
 public:
  /// Without a sprite, the item has no picture.
  void SetData(PaymentItemViewEntity newEntity, Ref<Sprite> iconSprite);

  void Fields(auto& field) {
    field("buyButtons", buyButtons);
    field("icon", icon);
    field("oldPrize", oldPrize);
    field("newPrize", newPrize);
    field("price", price);
    field("panels", panels);
    field("externalRewardsContainer", externalRewardsContainer);
  }

  Event<PaymentItemViewEntity> onBuyClick;

 private:
  /// The look of the items with one badge.
  struct Panel {
    Handle<Node> Object;
    PaymentType Type = PaymentType::Default;

    void Fields(auto& field) {
      field("Object", Object);
      field("Type", Type);
    }
  };

  void OnCreated() override;

  std::vector<Handle<ui::Button>> buyButtons;
  Handle<ui::Image> icon;
  Handle<ui::Text> oldPrize;
  Handle<ui::Text> newPrize;
  Handle<ui::Text> price;
  std::vector<Panel> panels;
  Handle<Node> externalRewardsContainer;
  PaymentItemViewEntity entity;
};

/// The packages, and the daily coins below them.
class ShopPopupView final : public PopupViewBase {
 public:
  void SetData(const PopupEntityBase& entity) override;
  void SetCollectInfo(bool isSuccess);
  void OnSuccessCollectHandler();

  void Fields(auto& field) {
    field("backButton", backButton);
    field("itemsParent", itemsParent);
    field("collectDailyCoinsButton", collectDailyCoinsButton);
    field("collectDailyCoinsText", collectDailyCoinsText);
    field("bonusClaimedPanel", bonusClaimedPanel);
    field("onBonusCollected", onBonusCollected);
    field("background", background);
  }

  Event<> OnCollectButtonClick;

 private:
  void OnCreated() override;

  Handle<ui::Button> backButton;
  Handle<Node> itemsParent;
  Handle<ui::Button> collectDailyCoinsButton;
  Handle<ui::Text> collectDailyCoinsText;
  Handle<Node> bonusClaimedPanel;
  Event<> onBonusCollected;
  Handle<ui::Image> background;
};

/// Shows the coins that were bought.
class PaymentSuccessPurchasePopup final : public PopupViewBase {
 public:
  void SetData(const PopupEntityBase& entity) override;
  void Show() override;

  void Fields(auto& field) {
    field("confirmButton", confirmButton);
    field("amountText", amountText);
    field("onShownEvent", onShownEvent);
  }

 private:
  void OnCreated() override;

  Handle<ui::Button> confirmButton;
  Handle<ui::Text> amountText;
  Event<> onShownEvent;
};

/// The shop's button or banner in the lobby.
class PaymentButtonView final : public EntranceView {};

}  // namespace shop
