/*
 * Downloads the slots' bundles behind the player's back, one at a time. The command starts a
 * detached pass and returns at once; the pass waits at the common gate, takes the slots in order
 * of need and logs its errors, since nobody awaits it.
 */
#include "slot/loading/background_download.h"

#include <algorithm>

namespace slot {

LoadSlotsInBackgroundCommand::LoadSlotsInBackgroundCommand(Ref<Gate> gate, Ref<IAppDebugProvider> debug)
    : LoadSlotCommandBase(1000, "Load slots in background"), gate(std::move(gate)), debug(std::move(debug)) {}

Task<> LoadSlotsInBackgroundCommand::Run() {
  LoadInBackground().Detach();
  return {};
}

Task<> LoadSlotsInBackgroundCommand::LoadInBackground() {
  // Held until the pass ends, whether it completes or fails.
  const ScopeExit permit = co_await gate->Acquire();
  try {
    if (const auto next = GetNextAvailableGame()) co_await LoadAllSlotBundles(next->name);
    std::vector<GameDto> games = GetOrderedGames();
    std::ranges::reverse(games);
    // Meets the next game a second time, but by then its bundles are no longer missing.
    for (const GameDto& game : games) co_await LoadAllSlotBundles(game.name);
  } catch (const std::exception& error) {
    debug->LogError(error.what());
  }
}

Task<> LoadSlotsInBackgroundCommand::LoadAllSlotBundles(std::string slotName) {
  // A key that the catalog lacks is logged and skipped; it does not end the pass.
  for (const std::string& key : {GetLoadingConfigKey(slotName), GetSlotConfigKey(slotName)}) {
    if (assetsProvider->CatalogResourceExists(key)) {
      co_await DownloadIfMissing(key);
    } else {
      debug->LogError("Can't find asset in catalog " + key);
    }
  }
}

}  // namespace slot
