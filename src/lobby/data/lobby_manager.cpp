/*
 * Turns the service's records into what the lobby draws. Tiles combine the picture config with the
 * sorted games, buttons are reduced to one per placeholder, and banners pass through unchanged.
 * The results are not kept, so a later call asks the service again.
 */
#include "lobby/data/lobby_manager.h"

#include <algorithm>

namespace lobby {
namespace {

LobbyMachineButtonViewState StateOf(const GameDto& game) {
  using enum LobbyMachineButtonViewState;
  // Maintenance outranks availability: an available, featured game under maintenance gets 4 | 16 =
  // 20, without the Available flag.
  const auto access = game.isMaintenance ? Maintenance : game.available ? Available : Locked;
  return access | (game.isFeatured ? Featured : None) | (game.isNew ? New : None) |
         (game.isOpenToAll ? OpenToAll : None);
}

}  // namespace

LobbyManager::LobbyManager(Ref<ILobbyService> service, Ref<ILobbyViewLoader> loader)
    : service(std::move(service)), loader(std::move(loader)) {}

Task<LobbyViewData> LobbyManager::GetLobbyViewData() {
  const GetLobbyDataResponse response = co_await service->GetLobbyViewData();
  LobbyViewData data{.IsHourlyBonusAvailable = response.IsHourlyBonusAvailable,
                     .HourlyBonusAvailableAt = response.HourlyBonusAvailableAt,
                     .HourlyBonusNextPrizeNumber = response.HourlyBonusNextPrizeNumber,
                     .HourlyBonusType = response.HourlyBonusType};
  for (const LobbyExternalButtonDto& button : response.LobbyButtonsDto) {
    LobbyButtonViewData& placed = data.LobbyButtonViewData.try_emplace(button.index, button).first->second;
    // Strictly lower, so a tie keeps the earlier button: priorities 10, 5, 5 for one index leave
    // the second. The service appends its defaults last, so an offered button of equal priority
    // beats the default.
    if (button.priority < placed.priority) placed = {button};
  }
  for (const LobbyExternalButtonDto& banner : response.LobbyBannersDto) data.LobbyBannersViewData.push_back({banner});
  co_return data;
}

Task<std::vector<LobbyMachineButtonEntity>> LobbyManager::GetLobbyMachineEntities(CancellationToken token) {
  const Ref<LobbyMachineConfig> config = co_await loader->LoadMachineConfig(token);
  if (!config) co_return {};
  auto machines = (co_await service->GetMachinesData()).Games;
  // Stable, because games missing from the user's order share index -1: they come first and keep
  // their stored order.
  std::stable_sort(machines.begin(), machines.end(),
                   [](const auto& left, const auto& right) { return left.orderIndex < right.orderIndex; });

  std::vector<LobbyMachineButtonEntity> tiles;
  for (const auto& [game, orderIndex] : machines) {
    tiles.push_back({.Id = game.id,
                     .Sprite = config->GetSpriteByMachineName(game.name),
                     .State = StateOf(game),
                     .Name = game.name,
                     .AvailableLevel = game.minUserLevel});
  }
  tiles.push_back({.Sprite = config->GetComingSoon()});
  co_return tiles;
}

}  // namespace lobby
