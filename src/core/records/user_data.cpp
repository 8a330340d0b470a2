/*
 * Reads the player's state by its field lists, with special handling for keyed lists and for coins
 * whose value may be left out.
 */
#include "core/records/user_data.h"

#include <algorithm>

#include "core/records/from_fields.h"

namespace core {
namespace {

template <class T>
std::vector<T> ReadKeyedList(const Json& json) {
  if (!json.IsObject()) throw json.Expected("an object");
  std::vector<T> list;
  // The key is dropped, so `GamesDto::Find` relies on the id inside each record.
  for (auto& [id, item] : FromJson<OrderedMap<T>>(json)) list.push_back(std::move(item));
  return list;
}

}  // namespace

const GameDto* GamesDto::Find(std::string_view id) const {
  const auto found = std::ranges::find(games, id, &GameDto::id);
  return found == games.end() ? nullptr : &*found;
}

GamesDto GamesDtoConverter::ReadJson(const Json& json) {
  return {ReadKeyedList<GameDto>(json)};
}

OffersDto OffersDtoConverter::ReadJson(const Json& json) {
  return {ReadKeyedList<OfferDto>(json)};
}

BalancesDto::CoinDto BalancesDto::CoinDto::ReadJson(const Json& json) {
  if (json.IsNull()) return {};
  auto coin = FromFields<CoinDto>(json);
  // Presence counts, not the number: {"value": 0} gives true, {"text": "0"} gives false, though
  // both leave `value` at 0.
  coin.isStated = json.FindIgnoringCase("value") != nullptr;
  return coin;
}

UserDataDto UserDataDto::ReadJson(const Json& json) {
  return FromFields<UserDataDto>(json);
}

Json UserDataDto::WriteJson() const {
  return WriteFields(*this);
}

}  // namespace core
