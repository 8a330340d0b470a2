/*
 * Splits the popup into a view that reports the button pressed, a loader that fetches its template
 * and a manager that joins the two. The view does not know the shop: it raises an event, and the
 * manager turns that into a message.
 */
#pragma once

#include "core/popups/popup_view_manager.h"
#include "platform/ui/button.h"
#include "slot/screen/screen_contracts.h"

namespace slot {

/// Offers the shop to a player who cannot pay the bet. Either button closes it.
class NoMoneyPopupView final : public PopupViewBase {
 public:
  Event<> BuyButtonClick;
  Event<> ChangeBetButtonClick;

  void Fields(auto& field) {
    field("buyButton", buyButton);
    field("changeBetButton", changeBetButton);
    field("onPopupShown", onPopupShown);
  }

  void Show() override;

 private:
  void OnCreated() override;
  // Shared by both buttons, which differ only in the event that they raise.
  void Choose(const Event<>& choice);

  Handle<ui::Button> buyButton;
  Handle<ui::Button> changeBetButton;
  // Raised at the end of Show, after the base has shown the popup.
  Event<> onPopupShown;
};

// Separate from the slot's loader, since this template is an asset of its own and is requested at
// each ShowPopup.
class INoMoneyLoader : public virtual ILoader {
 public:
  virtual Task<Ref<Template>> LoadPopupAsset(CancellationToken token) = 0;
};

class NoMoneyLoader final : public INoMoneyLoader, public LoaderBase {
 public:
  using LoaderBase::LoaderBase;

  Task<Ref<Template>> LoadPopupAsset(CancellationToken token) override;
};

class NoMoneyPopupViewManager final : public INoMoneyPopupViewManager, public ViewManagerPopupBase {
 public:
  NoMoneyPopupViewManager(Ref<IEventBus> eventBus, Ref<INoMoneyLoader> loader)
      : ViewManagerPopupBase(std::move(eventBus)), loader(std::move(loader)) {}

  Task<> ShowPopup(CancellationToken token) override;

 private:
  void OnBuyButtonClick();

  Ref<INoMoneyLoader> loader;
};

}  // namespace slot
