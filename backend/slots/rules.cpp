/*
 * Loads the rules from a folder of JSON files and checks them on the way, so that the spin code
 * can index lines, strips and pay tables without checks of its own. The common file is read first,
 * because each slot needs its icon roles and lines; the remaining .json files, apart from the
 * offers, are slots. Within a slot, icons come before the features and strips that refer to them,
 * and the features decide whether re-spin strips are needed.
 */
#include "backend/slots/rules.h"

#include <algorithm>
#include <sstream>

#include "backend/frame/files.h"
#include "backend/frame/json.h"

namespace backend {
namespace {

void Require(bool condition, const std::string& problem) {
  if (!condition) throw std::runtime_error(problem);
}

// Puts the file's path in front of any problem, be it a failed check, bad JSON or a missing key.
// The parsed JSON lives only as long as the call to `read`.
void WithFile(const std::filesystem::path& file, const std::function<void(const Json&)>& read) {
  try {
    std::optional<std::string> text = ReadFile(file);
    Require(text.has_value(), "cannot be read; build the content first");
    read(Json::parse(*text));
  } catch (const std::exception& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
  }
}

const Icon* RequireIcon(const SlotRules& slot, const std::string& id) {
  const Icon* icon = slot.FindIcon(id);
  Require(icon, "the icon '" + id + "' is not listed in \"icons\"");
  return icon;
}

/// Turns {"3": a, "4": b} into a list that any count up to `maxCount` may index.
template <class T>
std::vector<T> ByCount(const Json& table, int maxCount) {
  // Counts that the table leaves out repeat the one before: {"3": 5, "5": 20} up to 5 gives 0, 0,
  // 0, 5, 5, 20.
  std::vector<T> values = {0};
  for (int count = 1; count <= maxCount; ++count) values.push_back(table.value(std::to_string(count), values.back()));
  return values;
}

void ReadIcons(SlotRules& slot, const Json& json, const Json& common) {
  // All icons are made before any role is read, since a role may name an icon further down the
  // list. Each has its own allocation, so pointers to it survive when the list grows or the slot
  // is moved.
  for (const Json& id : json.at("icons")) slot.icons.push_back(std::make_unique<Icon>(Icon{.id = id}));
  for (const auto& icon : slot.icons) {
    const Json& role = common.at("icons").at(icon->id);
    icon->isCollected = role.value("collected", false);
    if (role.contains("paysAs")) icon->paysAs = RequireIcon(slot, role["paysAs"]);
    if (role.contains("inactive")) icon->inactiveForm = RequireIcon(slot, role["inactive"]);
    if (json.at("pays").contains(icon->id)) {
      // An icon with pays of its own pays as itself, even if its role says otherwise.
      icon->paysAs = icon.get();
      icon->pays = ByCount<uint64_t>(json["pays"][icon->id], slot.reels);
      // Keeps the order of "icons", which settles ties between line wins and gives forced spins
      // their first lure.
      slot.payingIcons.push_back(icon.get());
    }
  }
  Require(!slot.payingIcons.empty(), "no icon pays");
  slot.wild = RequireIcon(slot, "wild");
  slot.freeSpinIcon = RequireIcon(slot, "freeSpin");
  // These two are optional and stay null on a slot that does not list them, unlike the wild and
  // the free-spin icon.
  slot.jackpotIcon = slot.FindIcon("jackpot");
  slot.hiddenIcon = slot.FindIcon("hidden");
}

std::vector<Reel> ReadStrips(const SlotRules& slot, const Json& json) {
  std::vector<Reel> strips;
  for (const Json& text : json) {
    Reel& strip = strips.emplace_back();
    std::istringstream ids(text.get<std::string>());
    for (std::string id; ids >> id;) strip.push_back(RequireIcon(slot, id));
    // A shorter strip would wrap around and show the same entry twice on one reel.
    Require(std::ssize(strip) >= slot.rows, "a strip is shorter than its reel");
  }
  Require(std::ssize(strips) == slot.reels, "every reel needs one strip");
  return strips;
}

void ReadFeatures(SlotRules& slot, const Json& features) {
  // Sized for an icon in every cell, so any count on a screen has an entry.
  slot.freeSpins = ByCount<int>(features.at("freeSpins"), slot.reels * slot.rows);
  if (features.contains("anticipation")) {
    slot.anticipation = features["anticipation"] == "run" ? Anticipation::Run : Anticipation::Count;
  }
  if (features.contains("jackpots")) {
    // The order of the names fixes the index that a spin reports as its jackpot, and forced spins
    // tell the jackpots apart by it.
    for (const char* name : kJackpotNames) {
      const Json& jackpot = features["jackpots"].at(name);
      slot.jackpots.push_back({jackpot.at("icons"), jackpot.at("multiplier")});
    }
  }
  if (auto bar = features.find("bonusBar"); bar != features.end()) {
    slot.bonusBar = {bar->at("game"), bar->at("max"), bar->at("valuePercent"), bar->at("averageMultiplier"),
                     bar->value("minimumBet", false)};
    std::vector<uint64_t>& multipliers = slot.bonusBar->multipliers;
    for (const auto& [multiplier, weight] : bar->at("multipliers").items()) {
      // Writes each multiplier as often as its weight says, so an even pick follows the weights:
      // {"2": 3, "5": 1} becomes 2, 2, 2, 5.
      multipliers.insert(multipliers.end(), weight.get<size_t>(), std::stoull(multiplier));
    }
    if (multipliers.empty()) throw std::runtime_error("The bonus game has no multipliers");
  }
  if (auto chain = features.find("lockedReelRespins"); chain != features.end()) {
    slot.lockedReelRespins = {RequireIcon(slot, chain->at("icon")), chain->at("count")};
  }
  if (auto chain = features.find("frozenRespins"); chain != features.end()) {
    slot.frozenRespins = {RequireIcon(slot, chain->at("icon")), chain->at("minIcons"), chain->at("maxCount")};
  }
  slot.hasBonusRespin = features.value("bonusRespin", false);
  slot.holdsWilds = features.value("heldWilds", false);
}

SlotRules ReadSlot(const Json& json, const Json& common) {
  SlotRules slot = {json.at("name"), json.at("id"), json.at("unlockLevel"), json.at("reels"), json.at("rows")};
  ReadIcons(slot, json, common);
  ReadFeatures(slot, json.at("features"));

  common.at("lines").at(std::to_string(slot.rows)).get_to(slot.lines);
  // The spin divides the bet by the number of lines, so there must be at least one.
  Require(!slot.lines.empty(), "there are no lines");
  for (const std::vector<int>& line : slot.lines) {
    auto isRow = [&](int row) { return row >= 0 && row < slot.rows; };
    Require(std::ssize(line) == slot.reels && std::ranges::all_of(line, isRow), "a line does not fit the screen");
  }

  const Json& strips = json.at("strips");
  slot.baseStrips = ReadStrips(slot, strips.at("base"));
  slot.freeStrips = ReadStrips(slot, strips.at("free"));
  // Only these three features land reels from the re-spin strips, so other slots may leave them
  // out.
  if (slot.lockedReelRespins || slot.frozenRespins || slot.hasBonusRespin) {
    slot.respinStrips = ReadStrips(slot, strips.at("respin"));
  }
  return slot;
}

}  // namespace

// The icon stays owned by the slot; an unknown id gives null.
const Icon* SlotRules::FindIcon(std::string_view iconId) const {
  auto found = std::ranges::find_if(icons, [&](const auto& icon) { return icon->id == iconId; });
  return found == icons.end() ? nullptr : found->get();
}

std::vector<uint64_t> Rules::BetsAt(int level) const {
  std::vector<uint64_t> offered;
  for (const Bet& bet : bets) {
    // The first bet is offered even below its level, so the list is not empty and callers may take
    // its last entry.
    if (bet.level <= level || offered.empty()) offered.push_back(bet.amount);
  }
  return offered;
}

WinClass Rules::ClassOf(uint64_t win, uint64_t bet) const {
  // Counts the thresholds reached, so the classes must be numbered in the same rising order. With
  // 10, 25 and 50, a win of 3,000 on a bet of 100 reaches two of them.
  return static_cast<WinClass>(std::ranges::count_if(winClasses, [&](uint64_t from) { return win >= from * bet; }));
}

Rules LoadRules(const std::string& folder) {
  const std::filesystem::path commonFile = std::filesystem::path(folder) / "common.json";
  const std::filesystem::path offersFile = std::filesystem::path(folder) / "offers.json";
  Rules rules;
  Json common;
  WithFile(commonFile, [&](const Json& json) {
    // Copied, because the slots are read after this file's JSON is gone.
    common = json;
    for (const Json& bet : json.at("bets")) rules.bets.push_back({bet.at("amount"), bet.at("level")});
    Require(!rules.bets.empty(), "there are no bets");
    const Json& classes = json.at("winClasses");
    rules.winClasses = {classes.at("big"), classes.at("huge"), classes.at("mega")};
  });
  WithFile(offersFile, [&](const Json& json) {
    const auto read = [](const Json& offer) {
      return Rules::Offer{offer.at("product"), offer.at("name"), offer.at("price"), offer.at("coins")};
    };
    rules.puzzleOffer = read(json.at("puzzle"));
    rules.defaultOffer = read(json.at("default"));
  });
  for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
    if (file.extension() != ".json" || file == commonFile || file == offersFile) continue;
    WithFile(file, [&](const Json& json) { rules.slots.push_back(ReadSlot(json, common)); });
  }
  // A directory is listed in no particular order, so sorting makes the slots come out the same on
  // each start.
  std::ranges::sort(rules.slots, {}, [](const SlotRules& slot) { return std::tie(slot.unlockLevel, slot.name); });
  return rules;
}

}  // namespace backend
