#pragma once

#include "bonusgames/pick/pick_view_base.h"
#include "platform/device/random.h"

namespace bonusgames {

struct PickBonusGameViewEntity : BonusGameViewEntityBase {};

/// The result of a pick.
struct PickBonusGameWinViewEntity : BonusGameViewEntityBase {
  bool IsSuccess = false;
  uint64_t Amount = 0;
};

class PickableItemViewComponent : public PickableItemBase<PickableItemViewComponent> {
 public:
  /// Opens the item on that picture.
  void SetWinSprite(Ref<Sprite> picture);

  void Fields(auto& field) {
    PickableItemBase::Fields(field);
    field("itemImage", itemImage);
  }

 private:
  Handle<ui::Image> itemImage;
};

/// The picked item opens at once, on a picture that says nothing about the prize.
class PickBonusGameView : public PickViewBase<PickableItemViewComponent> {
 public:
  /// Once, with the item's index.
  Event<int> OnItemPicked;

  void Inject(Ref<IRandom> chance) { random = std::move(chance); }

  void Fields(auto& field) {
    PickViewBase::Fields(field);
    field("winSprites", winSprites);
  }

 private:
  void Pick(PickableItemViewComponent& item) override;

  Ref<IRandom> random;
  std::vector<Ref<Sprite>> winSprites;
};

class PickBonusGameWinView : public PopupViewBase {
 public:
  void SetWinAmount(std::string amountText) { winLabel->SetText(std::move(amountText)); }

  void Fields(auto& field) { field("winLabel", winLabel); }

 private:
  Handle<ui::Text> winLabel;
};

}  // namespace bonusgames
