/*
 * Reads the parts of the configuration whose JSON does not match the records field by field.
 * AppInfoDto::ReadJson starts the work through FromFields, and the converters named in the field
 * lists handle bonus games, minigames and special offers. Absent events give empty configurations,
 * while a value of the wrong JSON kind or a product listed twice throws. The Find methods then
 * search the finished lists by slot.
 */
#include "core/records/app_info.h"

#include <algorithm>

#include "core/records/from_fields.h"
#include "platform/log/log.h"

namespace core {
namespace {

// Fills what both kinds have in common. It is a template because selectUrl is declared in each
// record and not in their base.
template <class Record>
Ref<Record> ReadBonusGameAs(BonusGameApiInfoType type, const Json& json) {
  auto record = Make<Record>();
  record->gameType = type;
  record->slotId = json["slotId"].ToText();
  record->selectUrl = json["selectUrl"].ToText();
  return record;
}

Ref<const BonusGameApiInfoDtoBase> ReadBonusGame(const Json& json) {
  const std::string typeName = json["gameType"].ToText();
  // Empty for an unknown name, so both comparisons below fail and the entry ends up null.
  const auto type = ParseEnum<BonusGameApiInfoType>(typeName);
  if (type == BonusGameApiInfoType::Pick) return ReadBonusGameAs<PickBonusGameApiInfoDto>(*type, json);
  if (type == BonusGameApiInfoType::Wheel) {
    const auto wheel = ReadBonusGameAs<WheelBonusGameApiInfoDto>(*type, json);
    wheel->getUrl = json["getUrl"].ToText();
    return wheel;
  }
  LogError("Not found bonus game type for api info dto " + typeName);
  return nullptr;
}

// Sums the amounts by code: prizes of 2 and 3 under kAnyPuzzleCode and 1 under kNewPuzzleCode give
// PuzzleReward(5, 1). Other codes are ignored.
Rewards ReadPuzzlePrizes(const Json& prizes) {
  uint64_t anyPieces = 0;
  uint64_t newPieces = 0;
  for (const Json& prize : prizes.Items()) {
    const std::string code = prize["balanceCode"].ToText();
    if (code == kAnyPuzzleCode) anyPieces += prize["amount"].AsUInt64();
    if (code == kNewPuzzleCode) newPieces += prize["amount"].AsUInt64();
  }
  // A prize without pieces gives an empty list and not a reward of zero.
  if (anyPieces == 0 && newPieces == 0) return {};
  return {Make<PuzzleReward>(anyPieces, newPieces)};
}

std::optional<SpecialOfferConfigDto> ReadSpecialOffer(const Json* json) {
  if (!json) return std::nullopt;
  // This product wraps a second "offer" that holds the name and price, while the coin amount sits
  // beside the product.
  const Json& product = (*json)["offer"];
  SpecialOfferConfigDto config;
  config.availableFrom = DateTimeConverter::ReadJson((*json)["availableFrom"]);
  config.availableTo = DateTimeConverter::ReadJson((*json)["availableTo"]);
  config.offer.skuId = product["id"].ToText();
  config.offer.name = product["offer"]["name"].ToText();
  config.offer.price = product["offer"]["price"].AsDouble();
  config.offer.prize = {{"coin", (*json)["bonusAmount"].AsUInt64()}};
  return config;
}

// False for the array that stands for "nothing runs".
bool HasEntries(const Json& json) {
  // JSON null is neither of the two, so it throws as well.
  if (!json.IsArray() && !json.IsObject()) throw json.Expected("an object or an array");
  return json.IsObject();
}

}  // namespace

Json PickBonusGameApiInfoDto::WriteJson() const {
  // Called from the derived type, so that its own field list is written, URLs included.
  return WriteFields(*this);
}

Json WheelBonusGameApiInfoDto::WriteJson() const {
  return WriteFields(*this);
}

std::vector<Ref<const BonusGameApiInfoDtoBase>> BonusGameApiInfoConverter::ReadJson(const Json& json) {
  std::vector<Ref<const BonusGameApiInfoDtoBase>> entries;
  if (json.IsNull()) return entries;
  // Entries of an unknown type stay in the list as null, so every search has to skip them.
  for (const Json& entry : json.Items()) entries.push_back(ReadBonusGame(entry));
  return entries;
}

const SlotApiInfoDto* BackendApiInfoDto::FindSlot(std::string_view slotId) const {
  const auto found = std::ranges::find(slotApiInfo, slotId, &SlotApiInfoDto::slotId);
  // Points into the vector, so the result is valid only while slotApiInfo is left unchanged.
  return found == slotApiInfo.end() ? nullptr : &*found;
}

const BonusGameApiInfoDtoBase* BackendApiInfoDto::FindBonusGame(std::string_view slotId) const {
  for (const auto& entry : bonusGameApiInfo) {
    if (entry && entry->slotId == slotId) return entry.get();
  }
  return nullptr;
}

MinigamesAppInfoConfigDto MinigamesConfigsDtoConverter::ReadJson(const Json& json) {
  const Json* puzzle = HasEntries(json) ? json.Find("Puzzle") : nullptr;
  const Json* payments = puzzle ? puzzle->Find("additionalPaymentRewards") : nullptr;
  // Without this list the whole puzzle configuration counts as absent, whatever its dates say.
  if (!payments) return {};

  PuzzleFeatureConfigDto config;
  for (const Json& payment : payments->Items()) {
    const std::string productId = payment["offerId"].ToText();
    // For a repeated id emplace changes nothing and reports false, so the second prize would be
    // lost without this check.
    if (!config.rewardsForPayments.emplace(productId, ReadPuzzlePrizes(payment["prize"])).second) {
      throw JsonError("the offer " + productId + " is listed twice");
    }
  }
  // Only the rewards and these two times come from the JSON; the buttons and puzzlesMaxAmount keep
  // their defaults.
  config.availableToTs = (*puzzle)["availableToTs"].AsUInt64();
  config.availableFromTs = (*puzzle)["availableFromTs"].AsUInt64();
  return {std::move(config)};
}

SpecialOfferAppInfoConfigDto SpecialOfferAppInfoConfigDtoConverter::ReadJson(const Json& json) {
  if (!HasEntries(json)) return {};
  return {ReadSpecialOffer(json.Find("Puzzle")), ReadSpecialOffer(json.Find("Default"))};
}

AppInfoDto AppInfoDto::ReadJson(const Json& json) {
  return FromFields<AppInfoDto>(json);
}

Json AppInfoDto::WriteJson() const {
  return WriteFields(*this);
}

}  // namespace core
