/*
 * Holds the commands that bring a slot onto the screen, and the base they share for ordering
 * games, building keys and downloading. A visit first fetches the look of its loading view, then
 * the slot's bundle, and then shows the slot. The last two are linked through a common progress
 * object: the download marks it, and showing is available only after that mark.
 */
#include "slot/loading/load_commands.h"

#include <algorithm>

#include "slot/screen/slot_view_manager.h"

namespace slot {

void LoadSlotCommandBase::Inject(Ref<ISessionStorage<UserDataDto>> storage, Ref<IAssetsProvider> assets,
                                 Ref<ISlotPathProvider> paths, Ref<ISlotSceneLoadingViewFactoryKeysProvider> keys) {
  userDataStorage = std::move(storage);
  assetsProvider = std::move(assets);
  slotPathProvider = std::move(paths);
  keysProvider = std::move(keys);
}

std::vector<GameDto> LoadSlotCommandBase::GetOrderedGames() const {
  const auto userData = userDataStorage->DataOrEmpty();
  std::vector<GameDto> games = userData->games.games;
  // With the order 7, 3 and the games 3, 5, 7, the places are 1, -1 and 0, which gives 5, 7, 3.
  // The sort is stable, so games missing from the order keep their sequence among themselves.
  std::ranges::stable_sort(games, {}, [&order = userData->gamesOrder](const GameDto& game) {
    const auto place = std::ranges::find(order, game.id);
    return place == order.end() ? -1 : place - order.begin();
  });
  return games;
}

std::optional<GameDto> LoadSlotCommandBase::GetNextAvailableGame() const {
  const std::vector<GameDto> games = GetOrderedGames();
  const int level = userDataStorage->DataOrEmpty()->level.level;
  // Searches from the back for the last game open to the player. With minimum levels 1, 5 and 10,
  // all available, a player at level 6 stops at 5 and gets the game for level 10.
  const auto lastOpen = std::find_if(games.rbegin(), games.rend(), [level](const GameDto& game) {
    return game.available && level >= game.minUserLevel;
  });
  // Tested first, because with no games at all both ends are equal and the next line would give an
  // empty result instead of the error.
  if (lastOpen == games.rend()) throw std::runtime_error("No slot is available to the player");
  if (lastOpen == games.rbegin()) return std::nullopt;
  // In a reversed range, the previous element is the one that follows in lobby order.
  return *std::prev(lastOpen);
}

std::string LoadSlotCommandBase::GetSlotConfigKey(const std::string& slotName) const {
  return slotPathProvider->BuildSlotModulePath(slotName, kSlotConfigAsset);
}

Task<> LoadSlotCommandBase::DownloadIfMissing(std::string key, ProgressHandler onProgress) {
  if (!co_await assetsProvider->IsAssetLoaded(key)) co_await assetsProvider->DownloadAsset(key, onProgress);
}

LoadSlotLoadingBundleCommand::LoadSlotLoadingBundleCommand(const OpenedSlot& slot)
    : LoadSlotCommandBase(0, "Load slot loadings"), slotName(slot->SlotName) {}

Task<bool> LoadSlotLoadingBundleCommand::IsLoaded() {
  const std::string key = GetLoadingConfigKey(slotName);
  co_return !assetsProvider->CatalogResourceExists(key) || co_await assetsProvider->IsAssetLoaded(key);
}

Task<> LoadSlotLoadingBundleCommand::Run() {
  // Also keeps a key that the catalog lacks from being downloaded.
  if (co_await IsLoaded()) co_return;
  co_await assetsProvider->DownloadAsset(GetLoadingConfigKey(slotName),
                                         [this](float done) { OnProgressChanged(done); });
}

LoadSlotBundleCommand::LoadSlotBundleCommand(const OpenedSlot& slot, Ref<SlotLoadingProgress> progress)
    : LoadSlotCommandBase(10, "Load slot"), slotName(slot->SlotName), progress(std::move(progress)) {}

Task<> LoadSlotBundleCommand::Run() {
  co_await DownloadIfMissing(GetSlotConfigKey(slotName), [this](float done) { OnProgressChanged(done); });
  // Not reached if the download throws, so ShowSlotCommand then stays unavailable.
  progress->isDownloaded = true;
}

// Copies the slot's data, because the binding it comes from ends before the command runs.
ShowSlotCommand::ShowSlotCommand(const OpenedSlot& slot, Ref<SlotLoadingProgress> progress,
                                 Ref<ISlotViewManager> slotViewManager, Ref<IAnalyticsManager> analyticsManager,
                                 Ref<ISessionStorage<SessionUserState>> userStateStorage)
    : BaseCommand(100, "ShowSlotCommand"),
      slot(*slot),
      progress(std::move(progress)),
      slotViewManager(std::move(slotViewManager)),
      analyticsManager(std::move(analyticsManager)),
      userStateStorage(std::move(userStateStorage)) {}

Task<> ShowSlotCommand::Run() {
  userStateStorage->UpdateStorage(Make<SessionUserState>(SessionUserState{slot.SlotId}));
  OnProgressChanged(0.4f);
  co_await slotViewManager->ShowSlot(slot.SlotName);
  // Set before the analytics call, so the slot counts as shown whatever becomes of the event.
  progress->isShown = true;
  OnProgressChanged(0.9f);
  analyticsManager->LogEvent(kSlotLoadedEvent, {{"slot_name", slot.SlotName}, {"slot_id", slot.SlotId}}).Detach();
}

}  // namespace slot
