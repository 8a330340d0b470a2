#pragma once

#include "bonusgames/bonus_game_view.h"

namespace bonusgames {

/// One closed item of a pick. `TItem` is the derived class.
template <class TItem>
class PickableItemBase : public Component {
 public:
  Event<Handle<TItem>> OnClick;

  int Index() const { return index; }
  void OnClickHandler() { OnClick(static_cast<TItem*>(this)); }

  void Fields(auto& field) {
    field("index", index);
    field("hoverImage", hoverImage);
    field("winImage", winImage);
  }
  void Operations(auto& operation) { operation("OnClickHandler", &PickableItemBase::OnClickHandler); }

 protected:
  Handle<ui::Image> hoverImage;
  Handle<ui::Image> winImage;

 private:
  int index = 0;
};

/// The main popup of a pick: closed items, of which the first that is tapped counts.
template <class TItem>
class PickViewBase : public BonusGameViewBase {
 public:
  /// Does nothing once an item is picked: the prize is on its way, and the controller calls `Finish`.
  void Hide() override {
    if (!hasBeenClicked) Finish();
  }
  void Finish() { BonusGameViewBase::Hide(); }

  void OnClickHandler(const Handle<TItem>& item) {
    if (!IsHidden() && !std::exchange(hasBeenClicked, true)) Pick(*item);
  }

  void Fields(auto& field) {
    BonusGameViewBase::Fields(field);
    field("pickableItemViewComponents", pickableItemViewComponents);
  }

 protected:
  virtual void Pick(TItem& item) = 0;

  /// All those below the view, unless the template lists some.
  std::vector<Handle<TItem>> pickableItemViewComponents;

 private:
  void OnCreated() override {
    if (pickableItemViewComponents.empty()) {
      pickableItemViewComponents = GetNode().template GetComponentsInChildren<TItem>();
    }
    for (const auto& item : pickableItemViewComponents) item->OnClick.Subscribe(this, &PickViewBase::OnClickHandler);
  }

  bool hasBeenClicked = false;
};

}  // namespace bonusgames
