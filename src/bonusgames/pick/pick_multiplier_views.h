#pragma once

#include "bonusgames/pick/pick_view_base.h"
#include "core/providers/debug_provider.h"
#include "platform/anim/skeleton.h"
#include "platform/device/random.h"

namespace bonusgames {

struct PickMultiplierBonusGameViewEntity : BonusGameViewEntityBase {
  std::string winAmountText;  // the win so far, which the pick multiplies
};

/// The result of a pick.
struct PickMultiplierBonusGameWinViewEntity : BonusGameViewEntityBase {
  bool IsSuccess = false;
  uint64_t Amount = 0;
  uint64_t Multiplier = 0;
};

/// One row of a skin's multiplier table.
struct MultiplierSpriteData {
  uint64_t multiplier = 0;
  Ref<Sprite> sprite;

  void Fields(auto& field) {
    field("multiplier", multiplier);
    field("sprite", sprite);
  }
};

class PickableMultiplierItemViewComponent : public PickableItemBase<PickableMultiplierItemViewComponent> {
 public:
  void HideHover() { HidePicture(hoverImage); }
  /// These open the item: on the multiplier that was won, or on one that was missed.
  void SetWinSprite(Ref<Sprite> picture);
  void SetPossibleSprite(Ref<Sprite> picture);
  void AnimateWinItem();

  void Fields(auto& field) {
    PickableItemBase::Fields(field);
    field("possibleWinImage", possibleWinImage);
    field("skeletonGraphic", skeletonGraphic);
    field("animationName", animationName);
  }

 private:
  Handle<ui::Image> possibleWinImage;
  Handle<anim::SkeletonGraphic> skeletonGraphic;
  std::string animationName = "animation";
};

/// Shows the win so far. Its items stay closed until the backend has named the multiplier.
class PickMultiplierBonusGameView : public PickViewBase<PickableMultiplierItemViewComponent> {
 public:
  /// Once, with the item's index.
  Event<int> OnItemClick;

  void Inject(Ref<IRandom> chance, Ref<IAppDebugProvider> debug);
  void SetData(const PopupEntityBase& popup) override;

  /// The reveal: opens the item at that position, pauses, opens the others on the rest of the table, and pauses again.
  /// An item for which there is no picture stays closed.
  Task<> SetWinData(uint64_t multiplier, int index);

  void Fields(auto& field) {
    PickViewBase::Fields(field);
    field("currentWinText", currentWinText);
    field("winSprites", winSprites);
    field("delayBeforeOpenAll", delayBeforeOpenAll);
    field("delayBeforeWinPopup", delayBeforeWinPopup);
  }

 private:
  void Pick(PickableMultiplierItemViewComponent& item) override { OnItemClick(item.Index()); }

  /// Takes the item and its row out of their lists.
  void OpenPickedItem(uint64_t multiplier, int index);
  void OpenOtherItems();

  Ref<IRandom> random;
  Ref<IAppDebugProvider> appDebugProvider;
  Handle<ui::Text> currentWinText;
  std::vector<MultiplierSpriteData> winSprites;
  Seconds delayBeforeOpenAll = 2300ms;
  Seconds delayBeforeWinPopup = 4s;
};

class PickMultiplierBonusWinView : public PopupViewBase {
 public:
  void SetWinData(std::string amountText, std::string multiplierText);

  void Fields(auto& field) {
    field("winLabel", winLabel);
    field("multiplierLabel", multiplierLabel);
  }

 private:
  Handle<ui::Text> winLabel;
  Handle<ui::Text> multiplierLabel;
};

}  // namespace bonusgames
