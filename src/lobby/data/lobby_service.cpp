/*
 * Gathers the lobby's raw data from two sources. Buttons and banners come from other modules over
 * the event bus and are completed with built-in defaults; games come from the stored user data,
 * each paired with its place in the user's order. Sorting and choosing between rivals are left to
 * the caller.
 */
#include "lobby/data/lobby_service.h"

#include <algorithm>

#include "framework/utilities/deep_copy.h"

namespace lobby {
namespace {

constexpr int kDefaultPriority = 10;

}  // namespace

LobbyService::LobbyService(Ref<IEventBus> eventBus, Ref<ISessionStorage<UserDataDto>> userDataStorage)
    : eventBus(std::move(eventBus)), userDataStorage(std::move(userDataStorage)) {}

Task<GetLobbyDataResponse> LobbyService::GetLobbyViewData() {
  GetLobbyDataResponse response = co_await eventBus->FireAsync(GetLobbyDataRequest{});
  for (const LobbyExternalButtonDto& button : GetDefaultButtons()) response.LobbyButtonsDto.push_back(button);
  response.LobbyBannersDto.push_back(GetDefaultBanner());
  co_return response;
}

Task<GetGamesDtoResponse> LobbyService::GetMachinesData() {
  const auto user = userDataStorage->DataOrEmpty();
  const std::vector<std::string>& order = user->gamesOrder;
  GetGamesDtoResponse response;
  for (const GameDto& game : user->games.games) {
    const auto place = std::find(order.begin(), order.end(), game.id);
    // With an order of b, a, game a gets 1 and an unlisted c gets -1; a repeated id counts at its
    // first place.
    const int orderIndex = place == order.end() ? -1 : static_cast<int>(place - order.begin());
    // Cloned, so that changes to the response do not reach the stored user data.
    response.Games.push_back({DeepCopy::DeepClone(game), orderIndex});
  }
  co_return response;
}

std::vector<LobbyExternalButtonDto> LobbyService::GetDefaultButtons() {
  return {{0, kDefaultPriority, "dummy_lobby_button"},
          {1, kDefaultPriority, LobbyButtonIds::kDailyBonusButton},
          {2, kDefaultPriority, LobbyButtonIds::kMissionsButton},
          {3, kDefaultPriority, LobbyButtonIds::kPaymentsButton}};
}

LobbyExternalButtonDto LobbyService::GetDefaultBanner() {
  return {3, kDefaultPriority, LobbyButtonIds::kPaymentsBanner};
}

}  // namespace lobby
