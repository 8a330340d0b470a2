#pragma once

#include "core/panels/top_panel.h"
#include "platform/anim/animator.h"
#include "puzzle/popups/dice_data.h"
#include "puzzle/popups/puzzle_popup.h"

// The popup in which the dice roll, and the one that pays their sum.

namespace puzzle {

/// Shows what the dice have won.
class PuzzleDiceWinPopupView final : public PopupViewBase {
 public:
  void SetData(const PopupEntityBase& entity) override;

  void Fields(auto& field) {
    field("winCoinsAmount", winCoinsAmount);
    field("wonText", wonText);
    field("buttonText", buttonText);
    field("backgroundImage", backgroundImage);
    field("backToMainMenuButtonImage", backToMainMenuButtonImage);
    field("amountPanelImage", amountPanelImage);
    field("titleImage", titleImage);
  }

 private:
  Handle<ui::Text> winCoinsAmount;
  Handle<ui::Text> wonText;
  Handle<ui::Text> buttonText;
  Handle<ui::Image> backgroundImage;
  Handle<ui::Image> backToMainMenuButtonImage;
  Handle<ui::Image> amountPanelImage;
  Handle<ui::Image> titleImage;
};

class IPuzzleDiceWinPopupViewManager : public virtual Object {
 public:
  /// Completes when the popup has closed. The coins then reach the top panel, as they do if it fails to open.
  virtual Task<> ShowDiceWinPopup(uint64_t winAmount, CancellationToken token) = 0;
};

class PuzzleDiceWinPopupViewManager final : public PuzzlePopupViewManager, public IPuzzleDiceWinPopupViewManager {
 public:
  PuzzleDiceWinPopupViewManager(Ref<IEventBus> eventBus, Ref<IPuzzleDiceWinPopupLoader> loader,
                                Ref<IPuzzleDiceWinPopupManager> manager, Ref<ITopPanelViewManager> topPanelViewManager)
      : PuzzlePopupViewManager(std::move(eventBus)),
        loader(std::move(loader)),
        manager(std::move(manager)),
        topPanelViewManager(std::move(topPanelViewManager)) {}

  Task<> ShowDiceWinPopup(uint64_t winAmount, CancellationToken token) override;

 private:
  Ref<IPuzzleDiceWinPopupLoader> loader;
  Ref<IPuzzleDiceWinPopupManager> manager;
  Ref<ITopPanelViewManager> topPanelViewManager;
};

struct PuzzleRollDicePopupEntity {
  Ref<Sprite> winElementSprite;  // none keeps the face that is shown
  std::string rollProgressText;  // empty keeps the text
};

/// A die that rolls. It has no way out of its own: its controller hides it.
class PuzzleDicePopupView final : public PopupViewBase {
 public:
  Event<> OnRollButtonClick;
  Event<> OnStoppedRollAnimation;

  void SetData(const PopupEntityBase& entity) override;
  void StartRollAnimation();
  void StopRollAnimation(const PuzzleRollDicePopupEntity& entity);
  /// For the animator, once the die lies still.
  void RaiseOnAnimationStopped();

  void Fields(auto& field) {
    field("winCoinsAmountText", winCoinsAmountText);
    field("messageText", messageText);
    field("rollsText", rollsText);
    field("buttonText", buttonText);
    field("puzzleRollButton", puzzleRollButton);
    field("backgroundImage", backgroundImage);
    field("titleImage", titleImage);
    field("rollButtonImage", rollButtonImage);
    field("labelImage", labelImage);
    field("winImage", winImage);
    field("diceAnimator", diceAnimator);
  }

  void Operations(auto& operation) {
    PopupViewBase::Operations(operation);
    operation("RaiseOnAnimationStopped", &PuzzleDicePopupView::RaiseOnAnimationStopped);
  }

 private:
  void OnCreated() override;

  Handle<ui::Text> winCoinsAmountText;
  Handle<ui::Text> messageText;
  Handle<ui::Text> rollsText;
  Handle<ui::Text> buttonText;
  Handle<ui::Button> puzzleRollButton;
  Handle<ui::Image> backgroundImage;
  Handle<ui::Image> titleImage;
  Handle<ui::Image> rollButtonImage;
  Handle<ui::Image> labelImage;
  Handle<ui::Image> winImage;
  Handle<anim::Animator> diceAnimator;
  std::string newRollsText;
};

class IPuzzleDicePopupViewManager : public virtual Object {
 public:
  /// Rolls until no dice are left or a roll fails, shows the sum, and completes when all has closed.
  virtual Task<> ShowDicePopup(CancellationToken token) = 0;
};

class PuzzleDicePopupViewManager final : public PuzzlePopupViewManager, public IPuzzleDicePopupViewManager {
 public:
  PuzzleDicePopupViewManager(Ref<IEventBus> eventBus, Ref<IPuzzleDicePopupLoader> loader,
                             Ref<IPuzzleDicePopupManager> manager,
                             Ref<IPuzzleDiceWinPopupViewManager> winPopupViewManager,
                             Ref<ITopPanelViewManager> topPanelViewManager, Ref<IAppDebugProvider> appDebugProvider)
      : PuzzlePopupViewManager(std::move(eventBus)),
        loader(std::move(loader)),
        manager(std::move(manager)),
        winPopupViewManager(std::move(winPopupViewManager)),
        topPanelViewManager(std::move(topPanelViewManager)),
        appDebugProvider(std::move(appDebugProvider)) {}

  Task<> ShowDicePopup(CancellationToken token) override;

 private:
  static constexpr Seconds DELAY_BEFORE_AUTO_ROLL = 3000ms;
  static constexpr Seconds DELAY_BEFORE_NEXT_ROLL = 1000ms;

  Task<> Play(CancellationToken token);
  Task<> WaitForFirstRoll(CancellationToken token);
  /// Whether another is to follow.
  Task<bool> StartRoll(CancellationToken token);
  Task<Ref<Sprite>> LoadFace(uint64_t face, CancellationToken token);

  Ref<IPuzzleDicePopupLoader> loader;
  Ref<IPuzzleDicePopupManager> manager;
  Ref<IPuzzleDiceWinPopupViewManager> winPopupViewManager;
  Ref<ITopPanelViewManager> topPanelViewManager;
  Ref<IAppDebugProvider> appDebugProvider;
  Handle<PuzzleDicePopupView> view;
  std::optional<uint64_t> winAmount;  // none until a roll has succeeded
};

}  // namespace puzzle
