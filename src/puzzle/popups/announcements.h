/*
 * Declares the views of the three popups and the view managers that show them. A view raises one
 * event when its board button is clicked; its view manager subscribes to that event through the
 * shared `AnnouncementViewManager`, which opens the board and hides the popup. The welcome and
 * new-pieces views have all their behaviour from `PiecesPopupView`.
 */
#pragma once

#include "puzzle/popups/announcement_data.h"
#include "puzzle/popups/main_popup.h"

// The three popups that tell of the event and lead on to its board: promo, welcome and new pieces.

namespace puzzle {

/// Advertises the event, in pictures alone.
class PuzzlePromoPopupView final : public PopupViewBase {
 public:
  // Raised from the button's click; the view manager subscribes once the popup has opened.
  Event<> OnToThePuzzleButtonClick;

  // The entity must hold a `PuzzlePromoPopupEntity`, since it is read as one.
  void SetData(const PopupEntityBase& entity) override;

  // Offers each handle to the visitor under a name. The name is a separate string, so renaming a
  // member alone does not change it, and a new handle stays out of reach until it is listed here.
  void Fields(auto& field) {
    field("toThePuzzleButton", toThePuzzleButton);
    field("backgroundImage", backgroundImage);
    field("closeButtonImage", closeButtonImage);
    field("toThePuzzleButtonImage", toThePuzzleButtonImage);
  }

 private:
  void OnCreated() override;

  // `OnCreated` and `SetData` use the handles without a null check, so they have to be set before
  // either runs.
  Handle<ui::Button> toThePuzzleButton;
  Handle<ui::Image> backgroundImage;
  Handle<ui::Image> closeButtonImage;
  Handle<ui::Image> toThePuzzleButtonImage;
};

/// Tells of pieces won, and of what the whole picture pays.
class PiecesPopupView : public PopupViewBase {
 public:
  // By the time this is raised, `GoBackToGame` already returns false.
  Event<> OnPuzzleMainPageButtonClick;

  // Expects a `PiecesPopupEntity`, whichever of the two popups is shown.
  void SetData(const PopupEntityBase& entity) override;

  /// False once the player has chosen the board.
  bool GoBackToGame() const { return goBackToGame; }

  void Fields(auto& field) {
    field("winCoinsAmount", winCoinsAmount);
    field("messageText", messageText);
    field("puzzleInfoText", puzzleInfoText);
    field("toThePuzzleButtonText", toThePuzzleButtonText);
    field("backToGameButtonText", backToGameButtonText);
    field("puzzleMainPageButton", puzzleMainPageButton);
    field("backgroundImage", backgroundImage);
    field("backToMainMenuButtonImage", backToMainMenuButtonImage);
    field("toThePuzzleButtonImage", toThePuzzleButtonImage);
    field("puzzleIconImage", puzzleIconImage);
    field("titleImage", titleImage);
  }

 private:
  void OnCreated() override;

  Handle<ui::Text> winCoinsAmount;
  Handle<ui::Text> messageText;
  Handle<ui::Text> puzzleInfoText;
  Handle<ui::Text> toThePuzzleButtonText;
  Handle<ui::Text> backToGameButtonText;
  Handle<ui::Button> puzzleMainPageButton;
  Handle<ui::Image> backgroundImage;
  Handle<ui::Image> backToMainMenuButtonImage;
  Handle<ui::Image> toThePuzzleButtonImage;
  Handle<ui::Image> puzzleIconImage;
  Handle<ui::Image> titleImage;
  // Starts as true, so closing the popup in any way other than by the board button counts as going
  // back to the game. Nothing here sets it to true again.
  bool goBackToGame = true;
};

// Adds nothing to the shared view; the separate type gives this popup a template argument of its
// own for `LoadAndOpen`.
class PuzzleWelcomePopupView final : public PiecesPopupView {};
class PuzzleNewPiecesPopupView final : public PiecesPopupView {};

// Each of these completes when its popup has closed or gone, or the token is cancelled.

class IPuzzlePromoPopupViewManager : public virtual Object {
 public:
  virtual Task<> ShowPromoPopup(CancellationToken token) = 0;
};

class IPuzzleWelcomePopupViewManager : public virtual Object {
 public:
  virtual Task<> ShowWelcomePopup(CancellationToken token) = 0;
};

class IPuzzleNewPiecesPopupViewManager : public virtual Object {
 public:
  virtual Task<> ShowNewPiecesPopup(CancellationToken token) = 0;
};

/// The controller of a popup with a button that leads to the board.
class AnnouncementViewManager : public PuzzlePopupViewManager {
 public:
  // Separate from the constructor, so the derived view managers need not pass the board along. It
  // must come before a popup's button can be clicked, because the handler uses the board
  // unchecked.
  void Inject(Ref<IPuzzleMainPopupViewManager> board) { mainPopupViewManager = std::move(board); }

 protected:
  using PuzzlePopupViewManager::PuzzlePopupViewManager;

  // Takes the view as its base type, as hiding is all that it needs; the event comes separately
  // because the promo and the pieces views name theirs differently.
  void LeadToBoard(Event<>& click, Handle<PopupViewBase> view);

 private:
  Ref<IPuzzleMainPopupViewManager> mainPopupViewManager;
};

class PuzzlePromoPopupViewManager final : public AnnouncementViewManager, public IPuzzlePromoPopupViewManager {
 public:
  PuzzlePromoPopupViewManager(Ref<IEventBus> eventBus, Ref<IPuzzlePromoPopupLoader> loader)
      : AnnouncementViewManager(std::move(eventBus)), loader(std::move(loader)) {}

  Task<> ShowPromoPopup(CancellationToken token) override;

 private:
  // There is no manager beside it, because the promo's data is empty.
  Ref<IPuzzlePromoPopupLoader> loader;
};

class PuzzleWelcomePopupViewManager final : public AnnouncementViewManager, public IPuzzleWelcomePopupViewManager {
 public:
  PuzzleWelcomePopupViewManager(Ref<IEventBus> eventBus, Ref<IPuzzleWelcomePopupLoader> loader,
                                Ref<IPuzzleWelcomePopupManager> manager)
      : AnnouncementViewManager(std::move(eventBus)), loader(std::move(loader)), manager(std::move(manager)) {}

  Task<> ShowWelcomePopup(CancellationToken token) override;

 private:
  Ref<IPuzzleWelcomePopupLoader> loader;
  // Source of the texts; asking it may also confirm pieces, so it is called only when the popup is
  // being shown.
  Ref<IPuzzleWelcomePopupManager> manager;
};

class PuzzleNewPiecesPopupViewManager final : public AnnouncementViewManager, public IPuzzleNewPiecesPopupViewManager {
 public:
  PuzzleNewPiecesPopupViewManager(Ref<IEventBus> eventBus, Ref<IPuzzleNewPiecesPopupLoader> loader,
                                  Ref<IPuzzleNewPiecesPopupManager> manager)
      : AnnouncementViewManager(std::move(eventBus)), loader(std::move(loader)), manager(std::move(manager)) {}

  Task<> ShowNewPiecesPopup(CancellationToken token) override;

 private:
  Ref<IPuzzleNewPiecesPopupLoader> loader;
  // Its data call may wait for a refresh of the app info when the picture has been completed,
  // which delays the data for this popup.
  Ref<IPuzzleNewPiecesPopupManager> manager;
};

}  // namespace puzzle
