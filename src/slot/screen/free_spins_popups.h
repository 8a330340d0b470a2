#pragma once

#include "core/popups/popup_view_manager.h"
#include "framework/numbers/number_formatter.h"
#include "platform/anim/skeleton.h"
#include "platform/anim/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "slot/loading/slot_loader.h"

// The two popups that frame a series of free spins. Their templates come with the slot.

namespace slot {

/// Closes by itself: after its skeleton's animation if it has one, else after it has grown in.
class BaseFreeSpinsPopupView : public PopupViewBase {
 public:
  void Fields(auto& field) {
    field("counterText", counterText);
    field("shadowImage", shadowImage);
    field("popupBodyParent", popupBodyParent);
    field("skeletonGraphic", skeletonGraphic);
    field("onShow", onShow);
  }

  void Show() override;
  /// Lingers and shrinks away before it counts as hidden.
  void Hide() override;

 protected:
  Handle<ui::Text> counterText;

 private:
  anim::Tween FadeShadow(float alpha);

  Handle<ui::Image> shadowImage;
  Handle<Node> popupBodyParent;
  Handle<anim::Skeleton> skeletonGraphic;
  Event<> onShow;
  bool isLeaving = false;
};

class FreeSpinsStartPopupView final : public BaseFreeSpinsPopupView {
 public:
  void SetData(const PopupEntityBase& entity) override;
};

class FreeSpinsEndPopupView final : public BaseFreeSpinsPopupView {
 public:
  void SetData(const PopupEntityBase& entity) override;
};

class IFreeSpinsStartPopupViewManager : public virtual Object {
 public:
  /// Ends when the popup has closed, or the token is cancelled.
  virtual Task<> ShowPopup(int freeSpinsAmount, CancellationToken token) = 0;
};

class FreeSpinsStartPopupViewManager final : public IFreeSpinsStartPopupViewManager, public ViewManagerPopupBase {
 public:
  FreeSpinsStartPopupViewManager(Ref<IEventBus> eventBus, Ref<ISlotLoader> loader)
      : ViewManagerPopupBase(std::move(eventBus)), loader(std::move(loader)) {}

  Task<> ShowPopup(int freeSpinsAmount, CancellationToken token) override;

 private:
  Ref<ISlotLoader> loader;
};

class IFreeSpinsEndPopupViewManager : public virtual Object {
 public:
  /// Ends when the popup has closed, or the token is cancelled.
  virtual Task<> ShowPopup(uint64_t winCoinsAmount, CancellationToken token) = 0;
};

class FreeSpinsEndPopupViewManager final : public IFreeSpinsEndPopupViewManager, public ViewManagerPopupBase {
 public:
  FreeSpinsEndPopupViewManager(Ref<IEventBus> eventBus, Ref<ISlotLoader> loader, Ref<INumberFormatter> numberFormatter)
      : ViewManagerPopupBase(std::move(eventBus)),
        loader(std::move(loader)),
        numberFormatter(std::move(numberFormatter)) {}

  Task<> ShowPopup(uint64_t winCoinsAmount, CancellationToken token) override;

 private:
  Ref<ISlotLoader> loader;
  Ref<INumberFormatter> numberFormatter;
};

}  // namespace slot
