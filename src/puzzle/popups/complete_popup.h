#pragma once

#include "core/panels/top_panel.h"
#include "puzzle/popups/complete_data.h"
#include "puzzle/popups/puzzle_popup.h"

namespace puzzle {

/// Shows the event's prize.
class PuzzleCompletePopupView final : public PopupViewBase {
 public:
  void SetData(const PopupEntityBase& entity) override;

  void Fields(auto& field) {
    field("winAmountText", winAmountText);
    field("buttonText", buttonText);
    field("backgroundImage", backgroundImage);
    field("collectButtonImage", collectButtonImage);
  }

 private:
  Handle<ui::Text> winAmountText;
  Handle<ui::Text> buttonText;
  Handle<ui::Image> backgroundImage;
  Handle<ui::Image> collectButtonImage;
};

class IPuzzleCompletePopupViewManager : public virtual Object {
 public:
  /// Collects the prize, and completes once that is shown. It reaches the top panel when the popup closes, or fails to
  /// open. A failed collect shows and adds nothing.
  virtual Task<> ShowCompletePopup(CancellationToken token) = 0;
};

class PuzzleCompletePopupViewManager final : public PuzzlePopupViewManager, public IPuzzleCompletePopupViewManager {
 public:
  PuzzleCompletePopupViewManager(Ref<IEventBus> eventBus, Ref<IPuzzleCompletePopupLoader> loader,
                                 Ref<IPuzzleCompletePopupManager> manager,
                                 Ref<ITopPanelViewManager> topPanelViewManager)
      : PuzzlePopupViewManager(std::move(eventBus)),
        loader(std::move(loader)),
        manager(std::move(manager)),
        topPanelViewManager(std::move(topPanelViewManager)) {}

  Task<> ShowCompletePopup(CancellationToken token) override;

 private:
  /// Puts the paid prize into `payment`.
  Task<std::optional<PuzzleCompletePopupData>> Collect(Ref<ScopeExit> payment);

  Ref<IPuzzleCompletePopupLoader> loader;
  Ref<IPuzzleCompletePopupManager> manager;
  Ref<ITopPanelViewManager> topPanelViewManager;
};

}  // namespace puzzle
