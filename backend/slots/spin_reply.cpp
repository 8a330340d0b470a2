/*
 * Turns the result of a spin into the JSON of its reply. `DescribeSpin` builds the whole record
 * and calls the helpers for the parts: `GridOf` for screens, `DescribeLine` for each line win,
 * `DescribeChain` for the screens of a chain. Screens are stored by reel but sent by row, so each
 * of them goes through `RowByRow`.
 */
#include "backend/slots/spin_reply.h"

namespace backend {
namespace {

// Three icons on each of five reels become three rows of five. The first reel creates the rows, as
// indexing a JSON array at its end adds a null, which `push_back` turns into an array. The reels
// must be equally tall: a short one would shift the later icons of the missing row to the left.
Json RowByRow(const Screen& screen, auto describe) {
  Json grid = Json::array();
  for (const Reel& reel : screen) {
    for (size_t row = 0; row < reel.size(); ++row) grid[row].push_back(describe(reel[row]));
  }
  return grid;
}

// With a run of 3 on 5 reels, `lineElements` has all five icons of the line, while
// `lineWinElements` and the positions have the first three.
Json DescribeLine(const SlotRules& slot, const Screen& screen, const LineWin& win) {
  Json elements = Json::array();
  Json positions = Json::array();
  for (int reel = 0; reel < slot.reels; ++reel) {
    const int row = slot.lines[win.line][reel];
    elements.push_back(screen[reel][row]->id);
    if (reel < win.length) positions.push_back({{"reelIndex", reel}, {"iconIndex", row}});
  }
  return {{"lineId", win.line + 1},
          {"lineNumber", win.line + 1},
          {"lineWinAmount", win.amount},
          {"lineElements", elements},
          {"lineWinElements", Json(elements.begin(), elements.begin() + win.length)},
          {"winLineIconsPositions", positions},
          {"lineMultiplier", 1},
          {"is5OfAKind", win.IsFiveOfAKind()}};
}

/// The spin's own screen comes first. A frozen mark says what stays through the next re-spin.
Json DescribeChain(const SlotRules& slot, const std::vector<Screen>& screens) {
  Json spins = Json::array();
  for (const Screen& screen : screens) {
    Json spin = {{"screenElements", GridOf(screen)}};
    if (slot.frozenRespins) {
      spin["frozenElements"] = RowByRow(screen, [&](const Icon* icon) { return Sticks(slot, icon); });
    }
    spins.push_back(std::move(spin));
  }
  return spins;
}

}  // namespace

Json GridOf(const Screen& screen) {
  return RowByRow(screen, [](const Icon* icon) { return icon->id; });
}

Json DescribeSpin(const Rules& rules, const SlotRules& slot, const SpinSetup& setup, const SpinResult& result) {
  const WinClass winClass = rules.ClassOf(result.win, setup.bet);
  // Needs at least one screen in the result. The flags of the win's size come from one `WinClass`,
  // so at most one of them is true.
  Json action = {{"errors", Json::array()},
                 {"subGameName", slot.name},
                 {"bet", setup.bet},
                 {"isFreeSpin", setup.isFree},
                 {"screenElements", GridOf(result.screens.front())},
                 {"screenCalculationElements", GridOf(result.payingScreen)},
                 {"winAmount", result.win},
                 {"winLines", Json::array()},
                 {"isBigWin", winClass == WinClass::Big},
                 {"isHugeWin", winClass == WinClass::Huge},
                 {"isMegaWin", winClass == WinClass::Mega},
                 {"is5OfAKind", result.isFiveOfAKind},
                 {"freeSpins", result.freeSpins},
                 {"isRespin", result.HasChain()},
                 {"isBonusRespin", result.HasBonusRespin()},
                 {"hasHidden", result.revealed != nullptr}};
  for (const LineWin& win : result.lineWins) action["winLines"].push_back(DescribeLine(slot, result.payingScreen, win));
  for (size_t index = 0; index < kJackpotNames.size(); ++index) {
    action[std::string("isJackpot") + kJackpotNames[index]] = result.jackpot == index;
  }
  // The keys from here on are sent only when they apply; `isRespin`, `isBonusRespin` and
  // `hasHidden` above tell the reader which to expect.
  if (result.HasChain()) action["spins"] = DescribeChain(slot, result.screens);
  if (result.HasBonusRespin()) {
    action["bonusRespinReelIds"] = result.bonusRespinReels;
    action["bonusRespinScreenElements"] = GridOf(result.bonusRespinScreen);
  }
  if (result.revealed) action["hiddenSymbolId"] = result.revealed->id;
  return action;
}

}  // namespace backend
