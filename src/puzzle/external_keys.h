/*
 * Holds the names by which the puzzle's pictures and texts are looked up among what the backend
 * supplies, in one struct for each kind. Loaders and managers refer to them through the short
 * aliases at the end. A misspelt constant fails to compile, but a wrong string shows only at run
 * time as an asset or text that is not found, so the strings must match the backend's letter for
 * letter.
 */
#pragma once

namespace puzzle {

/// The tag of all the pictures below. The puzzle is off until every one of them is on the device.
inline constexpr char kAssetTag[] = "puzzle";

/// The pictures that the backend supplies. "{0}" is a die's face, or a piece's number counted from 1.
struct PuzzleExternalAssetsKeys {
  static constexpr char PuzzleBannerAssetKey[] = "puzzle_banner";
  static constexpr char PuzzleShopBackground[] = "puzzle_shop_background";
  // Loaded by LoadShopReward. The similarly named LoadShopIcon loads the template instead, from a
  // fixed path and not by one of these keys.
  static constexpr char PuzzleShopRewardIcon[] = "puzzle_shop_reward_icon";
  // The backend may leave this one out. Its loader checks for it first and returns a null sprite,
  // and the view then hides the new-puzzle label.
  static constexpr char PuzzleShopRewardNewLabelIcon[] = "puzzle_shop_reward_new_label_icon";
  static constexpr char LobbyBackground[] = "puzzle_lobby_background";
  // The first of eight widget keys that LoadWidgetSprites loads in one go. Another picture needs a
  // key here, a field in PuzzleWidgetViewEntity, a slot in that method and a line in
  // SetExternalImages. This one goes to HiddenSprite and so onto the button that is active while
  // the panel is open.
  static constexpr char PuzzleWidgetHideButton[] = "puzzle_widget_button_hide";
  // Goes to ShownSprite, for the button that is active while the panel is hidden.
  static constexpr char PuzzleWidgetShowButton[] = "puzzle_widget_button_show";
  static constexpr char PuzzleWidgetBackground[] = "puzzle_widget_background";
  static constexpr char PuzzleWidgetProgress[] = "puzzle_widget_progress";
  // A second picture with its own image. Only the one from PuzzleWidgetProgress is filled in
  // proportion to the pieces.
  static constexpr char PuzzleWidgetProgressForeground[] = "puzzle_widget_progress_foreground";
  // The string has no "background" in it, unlike the constant. Strings here cannot be derived from
  // the constants' names.
  static constexpr char PuzzleWidgetTimerBackground[] = "puzzle_widget_timer";
  static constexpr char PuzzleWidgetClaimButton[] = "puzzle_widget_claim";
  // The piece that flies into the progress bar when new pieces have been won.
  static constexpr char PuzzleWidgetPuzzle[] = "puzzle_widget_puzzle";
  static constexpr char CompletePopupBackground[] = "puzzle_complete_popup_background";
  static constexpr char CompletePopupCollectButton[] = "puzzle_complete_popup_collect_button";
  static constexpr char PromoPopupBackground[] = "puzzle_promo_popup_background";
  static constexpr char PromoPopupToThePuzzleButton[] = "puzzle_promo_popup_to_the_puzzle_button";
  // Another that drops a word: the constant says button, the string ends at "close".
  static constexpr char PromoPopupCloseButton[] = "puzzle_promo_popup_close";
  static constexpr char DicePopupBackground[] = "puzzle_dice_popup_background";
  static constexpr char DicePopupRollButton[] = "puzzle_dice_popup_roll_button";
  static constexpr char DicePopupLabel[] = "puzzle_dice_popup_label";
  static constexpr char DicePopupTitle[] = "puzzle_dice_popup_title";
  // A pattern, not a finished key: it must go through Format before a lookup. For face 3 it gives
  // "puzzle_dice_popup_dice_3".
  static constexpr char DicePopupDiceImage[] = "puzzle_dice_popup_dice_{0}";
  static constexpr char DiceWinPopupBackground[] = "puzzle_dice_win_popup_background";
  static constexpr char DiceWinPopupTitle[] = "puzzle_dice_win_popup_title";
  static constexpr char DiceWinPopupAmountPanel[] = "puzzle_dice_win_popup_amount_panel";
  // Lacks the "popup" that the three strings above it have.
  static constexpr char DiceWinPopupBackButton[] = "puzzle_dice_win_back";
  static constexpr char WelcomePopupBackground[] = "puzzle_welcome_popup_background";
  static constexpr char WelcomePopupTitle[] = "puzzle_welcome_popup_title";
  static constexpr char WelcomePopupBackButton[] = "puzzle_welcome_popup_back_button";
  static constexpr char WelcomePopupToThePuzzleButton[] = "puzzle_welcome_popup_to_the_puzzle_button";
  static constexpr char WelcomePopupPuzzlePiece[] = "puzzle_welcome_popup_puzzle_piece";
  // The constants for this popup's pictures say NewPiece, those for its texts NewPieces. The
  // strings say "new_pieces" in both structs.
  static constexpr char NewPiecePopupBackground[] = "puzzle_new_pieces_popup_background";
  static constexpr char NewPiecePopupTitle[] = "puzzle_new_pieces_popup_title";
  static constexpr char NewPiecePopupBackButton[] = "puzzle_new_pieces_popup_back_button";
  static constexpr char NewPiecePopupToThePuzzleButton[] = "puzzle_new_pieces_popup_to_the_puzzle_button";
  static constexpr char NewPiecePopupPuzzlePiece[] = "puzzle_new_pieces_popup_puzzle_piece";
  static constexpr char MainPopupBackground[] = "puzzle_main_popup_background";
  static constexpr char MainPopupBackButton[] = "puzzle_main_popup_back_button";
  // The same string as the text key MainPopupBuyButton, and the claim button below repeats this.
  // The string alone does not tell a picture from a text; that depends on which lookup receives
  // it.
  static constexpr char MainPopupBuyButton[] = "puzzle_main_popup_buy_button";
  static constexpr char MainPopupClaimButton[] = "puzzle_main_popup_claim_button";
  static constexpr char MainPopupTitle[] = "puzzle_main_popup_title";
  static constexpr char MainPopupInfoPanel[] = "puzzle_main_popup_info_panel";
  static constexpr char MainPopupCompletePuzzle[] = "puzzle_main_popup_complete_puzzle";
  // This and the close button leave "button" out of the string, unlike the buy and claim buttons
  // above.
  static constexpr char MainPopupHowToPlayOpenButton[] = "puzzle_main_popup_how_to_play_open";
  static constexpr char MainPopupHowToPlayCloseButton[] = "puzzle_main_popup_how_to_play_close";
  static constexpr char MainPopupHowToPlayPopup[] = "puzzle_main_popup_how_to_play_popup";
  static constexpr char MainPopupLeftPart[] = "puzzle_main_popup_left_part";
  static constexpr char MainPopupRightPart[] = "puzzle_main_popup_right_part";
  static constexpr char MainPopupRightCompletePart[] = "puzzle_main_popup_right_complete_part";
  static constexpr char MainPopupSpecialOfferButton[] = "puzzle_main_popup_special_offer_button";
  // Piece numbers start at 1, so an index counted from 0 needs one added: index 0 gives
  // "puzzle_main_popup_puzzle_piece_1" and index 11 gives "puzzle_main_popup_puzzle_piece_12".
  static constexpr char MainPopupPiece[] = "puzzle_main_popup_puzzle_piece_{0}";
  // Takes the same number as the piece it belongs to, so the two patterns must be filled from the
  // same count.
  static constexpr char MainPopupPieceHighlight[] = "puzzle_main_popup_puzzle_piece_highlight_{0}";
  static constexpr char PuzzleButtonAssetKey[] = "puzzle_button";
  static constexpr char PuzzleButtonTimerKey[] = "puzzle_button_timer_label_icon";
};

/// The texts that the backend supplies. Those for amounts and counts are formats.
struct PuzzleExternalTextKeys {
  // A format that receives the number of new puzzles. PuzzleRewardManager throws an AssetError if
  // the backend does not list it, and GetReward then logs that and shows no reward.
  static constexpr char NewPuzzleTextKey[] = "puzzle_shop_new_puzzle_text";
  static constexpr char CompletePopupButtonTextKey[] = "puzzle_complete_popup_button_text";
  static constexpr char WelcomePopupInfo[] = "puzzle_welcome_popup_info";
  // Shares its constant's name with a picture key but not its string: here "button" comes before
  // "to_the_puzzle", there after it. Taking the constant from the wrong struct compiles and then
  // looks up the wrong name.
  static constexpr char WelcomePopupToThePuzzleButton[] = "puzzle_welcome_popup_button_to_the_puzzle";
  static constexpr char WelcomePopupBackToGameButton[] = "puzzle_welcome_popup_button_back_to_game";
  static constexpr char WelcomePopupWinAmount[] = "puzzle_welcome_popup_win_amount";
  static constexpr char WelcomePopupMessage[] = "puzzle_welcome_popup_message";
  static constexpr char NewPiecesPopupInfoSingle[] = "puzzle_new_pieces_popup_info_single";
  static constexpr char NewPiecesPopupInfoMultiple[] = "puzzle_new_pieces_popup_info_multiple";
  // Has the same reversed word order as the welcome popup's text, compared with the picture key
  // for this button.
  static constexpr char NewPiecesPopupToThePuzzleButton[] = "puzzle_new_pieces_popup_button_to_the_puzzle";
  static constexpr char NewPiecesPopupBackToGameButton[] = "puzzle_new_pieces_popup_button_back_to_game";
  static constexpr char NewPiecesPopupWinAmount[] = "puzzle_new_pieces_popup_win_amount";
  static constexpr char NewPiecesPopupMessage[] = "puzzle_new_pieces_popup_message";
  static constexpr char DicePopupWinAmount[] = "puzzle_dice_popup_win_amount";
  static constexpr char DicePopupMessage[] = "puzzle_dice_popup_message";
  static constexpr char DicePopupRolls[] = "puzzle_dice_popup_rolls";
  // The text key for this popup's button has no "roll" in it, while the picture key
  // DicePopupRollButton does.
  static constexpr char DicePopupButton[] = "puzzle_dice_popup_button";
  // The string leaves out the "coins" of the constant's name.
  static constexpr char DiceWinPopupYouWonCoinsLabel[] = "puzzle_dice_win_popup_you_won_label";
  static constexpr char DiceWinPopupButton[] = "puzzle_dice_win_popup_button";
  // Equal to the picture key of the same name, so changing one string leaves the other as it was.
  // Both must be kept in step with the backend separately.
  static constexpr char MainPopupBuyButton[] = "puzzle_main_popup_buy_button";
  static constexpr char MainPopupClaimButton[] = "puzzle_main_popup_claim_button";
  static constexpr char MainPopupToThePuzzleButton[] = "puzzle_main_popup_to_the_puzzle_button";
  static constexpr char MainPopupWinAmountFormat[] = "puzzle_main_popup_win_amount_format";
  static constexpr char MainPopupTimerFormat[] = "puzzle_main_popup_timer_format";
};

using AssetKeys = PuzzleExternalAssetsKeys;
using TextKeys = PuzzleExternalTextKeys;

}  // namespace puzzle
