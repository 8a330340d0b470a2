/*
 * Runs a week-long picture puzzle on top of spins and purchases. AfterSpin and AfterPurchase hand
 * out pieces or dice through GiveAnyPiece and GiveNewPiece, the Write methods report the stored
 * state to the client, and the routes roll a die, pay the prize or mark pieces as announced. They
 * share the JSON state that NewState lays out, and its keys have to exist before Count and Add
 * read them. An ended event is replaced in OnLogin, so between its end and that login no pieces
 * are given, while dice and a due prize can still be used.
 */
#include <algorithm>
#include <array>

#include "backend/features/gifts.h"

namespace backend {
namespace {

constexpr size_t kPieceCount = 15;
// Places count from 0, so this has to stay below kPieceCount. GiveNewPiece draws from 0 to 14, and
// a first piece outside that range would complete the puzzle with one place still empty.
constexpr size_t kFirstPiece = 12;  // the one that the welcome popup shows
constexpr int64_t kDuration = 7 * kDay;
constexpr size_t kSpinsPerFind = 25;  // each find stops the play with a popup
constexpr int kNewPiecePercent = 70;
constexpr uint64_t kPrize = 2'500'000;
constexpr uint64_t kCoinsPerPip = 2'500;
constexpr uint64_t kFaces = 6;

// What a purchase adds on top of its coins: `newPieces` go through GiveNewPiece, while each of
// `anyPieces` may turn out to be a die instead.
struct PaymentReward {
  const char* product;
  int anyPieces;
  int newPieces;
};

// Matched by product, so the names have to equal those that the shop and the offers sell. A
// product without a row gives no pieces.
constexpr std::array<PaymentReward, 7> kPaymentRewards{{{"coins_1", 1, 0},
                                                        {"coins_2", 2, 0},
                                                        {"coins_3", 2, 1},
                                                        {"coins_4", 2, 2},
                                                        {"coins_5", 3, 3},
                                                        {"coins_6", 3, 5},
                                                        {"special_offer_puzzle", 0, 2}}};

// Sent as they stand, with the {0} and {1} still in them. The welcome message spells out the 15,
// so it has to change along with kPieceCount.
constexpr std::pair<const char*, const char*> kTexts[] = {
    {"puzzle_shop_new_puzzle_text", "{0} NEW"},
    {"puzzle_complete_popup_button_text", "COLLECT"},
    {"puzzle_welcome_popup_info", "Your first piece is on the house!"},
    {"puzzle_welcome_popup_button_to_the_puzzle", "TO THE PUZZLE"},
    {"puzzle_welcome_popup_button_back_to_game", "LET'S PLAY"},
    {"puzzle_welcome_popup_win_amount", "<sprite=0> {0}"},
    {"puzzle_welcome_popup_message", "Spin to find all 15 and win"},
    {"puzzle_new_pieces_popup_info_single", "You found {0} new piece!"},
    {"puzzle_new_pieces_popup_info_multiple", "You found {0} new pieces!"},
    {"puzzle_new_pieces_popup_button_to_the_puzzle", "TO THE PUZZLE"},
    {"puzzle_new_pieces_popup_button_back_to_game", "BACK TO GAME"},
    {"puzzle_new_pieces_popup_win_amount", "<sprite=0> {0}"},
    {"puzzle_new_pieces_popup_message", "The whole picture pays"},
    {"puzzle_dice_popup_win_amount", "UP TO <sprite=0> {0} A ROLL"},
    {"puzzle_dice_popup_message", "Every spare piece is a roll of the die!"},
    {"puzzle_dice_popup_rolls", "ROLLS {0}/{1}"},
    {"puzzle_dice_popup_button", "ROLL"},
    {"puzzle_dice_win_popup_you_won_label", "YOU WON"},
    {"puzzle_dice_win_popup_button", "COLLECT"},
    {"puzzle_main_popup_buy_button", "GET PIECES"},
    {"puzzle_main_popup_claim_button", "CLAIM"},
    {"puzzle_main_popup_to_the_puzzle_button", "TO THE PUZZLE"},
    {"puzzle_main_popup_win_amount_format", "<sprite=0> {0}"},
    {"puzzle_main_popup_timer_format", "ENDS IN {0}"},
};

/// A week in which to find the fifteen pieces of a picture, in paid spins and purchases. A piece that the player has
/// already is a die to roll for coins. Since the client promotes a running event at every login, a quiet one is hidden.
///
/// "pieces" lists the board's places in the order found; its last "unconfirmed" are yet to be announced, and its last
/// "fresh" are highlighted. Force a spin's find with "puzzleFind": "piece", "die", "both" or "none".
class Puzzle : public Feature {
 public:
  Puzzle() : Feature("puzzle", {"puzzleFind", "puzzleFace"}) {}

  void AddRoutes(Routes& routes) override {
    routes["games-slots/game-event/puzzle-dice-spin"] = [this](Call& call) { return Roll(call); };
    routes["games-slots/game-event/puzzle-collect-event"] = [this](Call& call) { return Collect(call); };
    routes["games-slots/game-event/puzzle-confirm-puzzle-event"] = [this](Call& call) {
      // Leaves "fresh" alone: an announced piece stays highlighted until the next paid spin or
      // login.
      State(call)["unconfirmed"] = 0;
      return Answer{};
    };
  }

  Json NewState(Call& call) override {
    // With a length of seven days, the event ends six days after call.Midnight().
    return {{"startAt", call.Midnight() - kDay},
            {"pieces", Json::array({kFirstPiece})},
            {"unconfirmed", 1},
            {"fresh", 1},
            {"dice", 0},
            {"prize", ScaleToLevel(call, kPrize)},
            {"claimed", false}};
  }

  /// The next event begins at a login, when the client reads its window. What the player has earned is carried over.
  void OnLogin(Call& call) override {
    Json& state = State(call);
    // Pieces that were already announced lose their highlight, while unannounced ones keep it.
    state["fresh"] = state["unconfirmed"];
    if (call.now < EndAt(call)) return;
    Json next = NewState(call);
    next["dice"] = state["dice"];
    // A complete but unclaimed picture stays as it is and only gets the new window, so that its
    // prize can still be collected. In the other cases the pieces start over, and the dice were
    // copied into the new state beforehand.
    if (IsComplete(call) && state["claimed"] == false) {
      state["startAt"] = next["startAt"];
    } else {
      state = next;
    }
  }

  void WriteUserData(Call& call, Json& userData) override {
    if (IsQuiet(call)) return;
    const Json& state = State(call);
    Json collection = Json::object();
    // Counts down from the number of pieces to 1, so the last piece found has 1. With five pieces
    // and two unconfirmed, those at 5, 4 and 3 are confirmed and those at 2 and 1 are not.
    uint64_t fromEnd = state.at("pieces").size();
    for (const Json& piece : state.at("pieces")) {
      collection[piece.dump()] = {{"confirmed", fromEnd > Count(call, "unconfirmed")},
                                  {"isNew", fromEnd <= Count(call, "fresh")}};
      --fromEnd;
    }
    userData["gameEvents"]["Puzzle"] = {{"status", state.at("claimed") == true ? "finished" : "active"},
                                        {"puzzleCollection", collection},
                                        {"eventCompleted", IsComplete(call)},
                                        {"eventBonusAmount", state.at("prize")},
                                        {"diceAvailable", state.at("dice")},
                                        {"diceMaxAmount", kFaces * ScaleToLevel(call, kCoinsPerPip)},
                                        {"unconfirmedPuzzles", state.at("unconfirmed")}};
  }

  void WriteAppInfo(Call& call, Json& appInfo) override {
    if (IsQuiet(call)) return;
    Json payments = Json::array();
    for (const PaymentReward& reward : kPaymentRewards) {
      const Json prize = Json::array({{{"balanceCode", "puzzleAny"}, {"amount", reward.anyPieces}},
                                      {{"balanceCode", "puzzleNew"}, {"amount", reward.newPieces}}});
      // A complete picture takes no more pieces, so the purchases stop advertising them. This
      // agrees with AfterPurchase, which then gives nothing.
      if (!IsComplete(call)) payments.push_back({{"offerId", reward.product}, {"prize", prize}});
    }
    appInfo["gameEvents"]["Puzzle"] = {{"availableFromTs", State(call).at("startAt")},
                                       {"availableToTs", EndAt(call)},
                                       {"additionalPaymentRewards", payments}};
  }

  void WriteExternalContent(Call& call, Json& content) override {
    if (IsQuiet(call)) return;
    for (const std::string& key : PictureKeys(call)) {
      content["externalAssets"][key] = call.PictureAsset(key, "puzzle/" + key, "puzzle");
    }
    for (const auto& [key, text] : kTexts) content["externalTexts"][key] = {{"key", key}, {"text", text}};
  }

  void AfterSpin(Call& call, const SpinReport& spin) override {
    // Returns before TakeForced, so a free spin, or one outside the event, doesn't use up a forced
    // find.
    if (!GivesPieces(call) || spin.isFree) return;
    // Has to come before any find, so that this spin's piece is added to a highlight count that no
    // longer includes announced ones.
    State(call)["fresh"] = State(call)["unconfirmed"];
    // A forced find replaces the draw. "none" matches neither test and so gives nothing.
    if (const auto forced = call.TakeForced("puzzleFind")) {
      if (*forced == "piece" || *forced == "both") GiveNewPiece(call);
      if (*forced == "die" || *forced == "both") Add(call, "dice");
    } else if (call.world.random.Below(kSpinsPerFind) == 0) {
      GiveAnyPiece(call);
    }
  }

  void AfterPurchase(Call& call, const std::string& product) override {
    const auto reward = std::ranges::find(kPaymentRewards, product, &PaymentReward::product);
    // Tested once, before the loops. If the picture is completed halfway, the rest of the purchase
    // still counts, as dice.
    if (!GivesPieces(call) || reward == kPaymentRewards.end()) return;
    // New pieces come first. With 12 pieces held, "coins_6" fills the last three places, its other
    // two new pieces become dice, and so do its three further finds: five dice in all.
    for (int i = 0; i < reward->newPieces; ++i) GiveNewPiece(call);
    for (int i = 0; i < reward->anyPieces; ++i) GiveAnyPiece(call);
  }

 private:
  Answer Roll(Call& call) {
    // Doesn't ask whether the event runs, since dice outlast it. A roll of 4 at 2,500 coins a pip
    // pays 10,000.
    const uint64_t dice = Count(call, "dice");
    if (dice == 0) throw Refusal(kConflict, "No dice are left");
    State(call)["dice"] = dice - 1;
    const auto forced = call.TakeForced("puzzleFace");
    const uint64_t face = forced ? forced->get<uint64_t>() : 1 + call.world.random.Below(kFaces);
    const uint64_t perPip = ScaleToLevel(call, kCoinsPerPip);
    call.player.Credit(Balance::Coins, face * perPip);
    return {{{"maxBet", perPip}, {"multiplier", face}, {"bonusAmount", face * perPip}}};
  }

  Answer Collect(Call& call) {
    // The flag makes the prize payable once per picture; a second request is refused until OnLogin
    // starts a new one.
    if (!IsComplete(call) || State(call)["claimed"] == true) throw Refusal(kConflict, "No puzzle prize is due");
    State(call)["claimed"] = true;
    call.player.Credit(Balance::Coins, Count(call, "prize"));
    return {};
  }

  void GiveAnyPiece(Call& call) {
    // 70 in 100 finds are a new piece and the others a die. GiveNewPiece may still turn the piece
    // into a die.
    if (call.world.random.Chance(kNewPiecePercent)) return GiveNewPiece(call);
    Add(call, "dice");
  }

  void GiveNewPiece(Call& call) {
    const std::vector<size_t> held = State(call).at("pieces");
    std::vector<size_t> missing;
    // Collects the free places first and draws among those, so no piece is given twice and one
    // draw is enough.
    for (size_t place = 0; place < kPieceCount; ++place) {
      if (!std::ranges::count(held, place)) missing.push_back(place);
    }
    // Picking needs at least one candidate; with the picture complete, the find becomes a die.
    if (missing.empty()) return Add(call, "dice");
    // Appending matters: "unconfirmed" and "fresh" count from the end of the list, and both grow
    // by one with it.
    State(call)["pieces"].push_back(call.world.random.Pick(missing));
    Add(call, "unconfirmed");
    Add(call, "fresh");
  }

  /// Each picture that the content build serves for the puzzle is named after its key.
  static std::set<std::string> PictureKeys(const Call& call) {
    std::set<std::string> keys;
    // With an error code the iterator of a folder that can't be opened is simply empty instead of
    // throwing, so the puzzle then has no pictures. The set also merges files that differ only in
    // their extension.
    std::error_code noFolder;
    for (const auto& file :
         std::filesystem::directory_iterator(call.world.settings.servedFolder + "/pictures/puzzle", noFolder)) {
      keys.insert(file.path().stem().string());
    }
    return keys;
  }

  uint64_t Count(Call& call, const char* key) const { return State(call).at(key); }
  void Add(Call& call, const char* key) { State(call)[key] = Count(call, key) + 1; }
  int64_t EndAt(Call& call) const { return State(call).at("startAt").get<int64_t>() + kDuration; }
  bool IsComplete(Call& call) const { return State(call).at("pieces").size() >= kPieceCount; }
  // The end itself is excluded here, and OnLogin starts the next event from that same moment, so
  // the two don't overlap.
  bool GivesPieces(Call& call) const { return !IsQuiet(call) && call.now < EndAt(call) && !IsComplete(call); }
};

}  // namespace

std::unique_ptr<Feature> MakePuzzle() {
  return std::make_unique<Puzzle>();
}

}  // namespace backend
