/*
 * Pairs the board's view with the controller that opens it. The view gets its widgets by name, is
 * filled by SetData from a PuzzleMainPopupEntity, and reports clicks through three events. The
 * controller obtains the data from its manager and the template and sprites from its loader, then
 * listens to those events. On a claim it hands over to the complete popup's controller and hides
 * the board.
 */
#pragma once

#include "framework/time/timer.h"
#include "puzzle/popups/complete_popup.h"
#include "puzzle/popups/main_data.h"

namespace puzzle {

/// The board. In the template, every piece, every highlight and the whole picture start hidden.
class PuzzleMainPopupView final : public PopupViewBase {
 public:
  // These three are public for the controller to subscribe to; the buttons behind them stay
  // private.
  Event<> OnBuyCoinsClick;
  Event<> OnClaimClick;
  Event<> OnSpecialOfferClick;

  // The entity has to be a PuzzleMainPopupEntity, as it is read as one without another case.
  void SetData(const PopupEntityBase& entity) override;

  // Pairs each handle with the name it is bound by. A member can be renamed freely as long as its
  // string stays, but a new handle needs a line here as well, since nothing else in this class
  // assigns it.
  void Fields(auto& field) {
    field("winCoinsAmount", winCoinsAmount);
    field("claimButtonText", claimButtonText);
    field("toThePuzzleButtonText", toThePuzzleButtonText);
    field("buyButtonText", buyButtonText);
    field("timer", timer);
    field("buyCoinsButton", buyCoinsButton);
    field("claimEventButton", claimEventButton);
    field("goToSpecialOfferButton", goToSpecialOfferButton);
    field("backgroundImage", backgroundImage);
    field("title", title);
    field("backButtonImage", backButtonImage);
    field("infoPanelImage", infoPanelImage);
    field("buyCoinsButtonImage", buyCoinsButtonImage);
    field("claimEventButtonImage", claimEventButtonImage);
    field("goToSpecialOfferButtonImage", goToSpecialOfferButtonImage);
    field("howToPlayOpenButtonImage", howToPlayOpenButtonImage);
    field("howToPlayPopupImage", howToPlayPopupImage);
    field("howToPlayCloseButtonImage", howToPlayCloseButtonImage);
    field("leftPopupImage", leftPopupImage);
    field("rightPopupImage", rightPopupImage);
    field("rightPopupCompleteImage", rightPopupCompleteImage);
    field("completePuzzleImage", completePuzzleImage);
    field("puzzlePiecesImages", puzzlePiecesImages);
    field("highlightPiecesImages", highlightPiecesImages);
  }

 private:
  void OnCreated() override;
  void SetSprites(const PuzzleMainPopupEntity::PopupSprites& sprites);
  // Expects SetSprites to have run. For example, index 3 with `isNew` set reveals the fourth piece
  // and starts its highlight blinking; without `isNew` the piece just appears.
  void ShowPiece(const PuzzleMainPopupEntity::PuzzleStatus& status);

  Handle<ui::Text> winCoinsAmount;
  Handle<ui::Text> claimButtonText;
  Handle<ui::Text> toThePuzzleButtonText;
  Handle<ui::Text> buyButtonText;
  Handle<Timer> timer;
  Handle<ui::Button> buyCoinsButton;
  Handle<ui::Button> claimEventButton;
  Handle<ui::Button> goToSpecialOfferButton;
  Handle<ui::Image> backgroundImage;
  // The only image here that is resized to fit its sprite.
  Handle<ui::Image> title;
  Handle<ui::Image> backButtonImage;
  Handle<ui::Image> infoPanelImage;
  Handle<ui::Image> buyCoinsButtonImage;
  Handle<ui::Image> claimEventButtonImage;
  Handle<ui::Image> goToSpecialOfferButtonImage;
  Handle<ui::Image> howToPlayOpenButtonImage;
  Handle<ui::Image> howToPlayPopupImage;
  Handle<ui::Image> howToPlayCloseButtonImage;
  Handle<ui::Image> leftPopupImage;
  Handle<ui::Image> rightPopupImage;
  // Goes with `completePuzzleImage`: both appear once the event is completed, this one even after
  // the prize has been claimed.
  Handle<ui::Image> rightPopupCompleteImage;
  Handle<ui::Image> completePuzzleImage;
  // Position i belongs to piece i, and `highlightPiecesImages` has to follow the same order, since
  // one `puzzleIndex` selects from both.
  std::vector<Handle<ui::Image>> puzzlePiecesImages;
  std::vector<Handle<ui::Image>> highlightPiecesImages;
};

class IPuzzleMainPopupViewManager : public virtual Object {
 public:
  /// Completes once the board is shown, or its opening has been cancelled or has failed, which is logged.
  virtual Task<> ShowMainPopup(CancellationToken token) = 0;
  // ShowMainPopup is done as soon as the board is open, so whoever has to act after it closes
  // awaits this too.
  virtual Task<> WaitForClose() = 0;
};

class PuzzleMainPopupViewManager final : public PuzzlePopupViewManager, public IPuzzleMainPopupViewManager {
 public:
  PuzzleMainPopupViewManager(Ref<IEventBus> eventBus, Ref<IPuzzleMainPopupLoader> loader,
                             Ref<IPuzzleMainPopupManager> manager,
                             Ref<IPuzzleCompletePopupViewManager> completePopupViewManager,
                             Ref<IAppDebugProvider> appDebugProvider)
      : PuzzlePopupViewManager(std::move(eventBus)),
        loader(std::move(loader)),
        manager(std::move(manager)),
        completePopupViewManager(std::move(completePopupViewManager)),
        appDebugProvider(std::move(appDebugProvider)) {}

  Task<> ShowMainPopup(CancellationToken token) override;
  Task<> WaitForClose() override { return WaitForDeInitialize(); }

 private:
  // Checks the stored event again at the click; if the prize is already collected, the board
  // simply closes.
  void Claim();
  /// Outlives the board, which closes meanwhile. A prize that cannot be shown is paid all the same.
  Task<> ShowPrize();
  // Defined in the .cpp, which is enough while only that file instantiates it.
  template <class Signal>
  void LeaveFor();

  Ref<IPuzzleMainPopupLoader> loader;
  Ref<IPuzzleMainPopupManager> manager;
  Ref<IPuzzleCompletePopupViewManager> completePopupViewManager;
  Ref<IAppDebugProvider> appDebugProvider;
  // Assigned by ShowMainPopup before it subscribes the click handlers, which is why they use it
  // without a null check. It is null when there was nothing to show.
  Handle<PuzzleMainPopupView> view;
};

}  // namespace puzzle
