#pragma once

#include "core/analytics/analytics.h"
#include "core/assets/assets_provider.h"
#include "framework/commands/command.h"
#include "slot/loading/asset_keys.h"
#include "slot/model/slot_service.h"

// The loading steps of one visit.

namespace slot {

class ISlotViewManager;

/// How far a visit's loading has come. The loading screen runs every command, whatever failed before it.
struct SlotLoadingProgress {
  bool isDownloaded = false;
  bool isShown = false;
};

/// A command that downloads slots.
class LoadSlotCommandBase : public BaseCommand {
 public:
  void Inject(Ref<ISessionStorage<UserDataDto>> storage, Ref<IAssetsProvider> assets, Ref<ISlotPathProvider> paths,
              Ref<ISlotSceneLoadingViewFactoryKeysProvider> keys);

 protected:
  using BaseCommand::BaseCommand;

  /// As the lobby shows them. Those that the backend's order lacks come first.
  std::vector<GameDto> GetOrderedGames() const;
  /// The game that the player will unlock next, if any. Throws if none is open to the player.
  std::optional<GameDto> GetNextAvailableGame() const;

  std::string GetLoadingConfigKey(const std::string& slotName) const { return keysProvider->GetConfigKey(slotName); }
  std::string GetSlotConfigKey(const std::string& slotName) const;

  Task<> DownloadIfMissing(std::string key, ProgressHandler onProgress = {});

  Ref<IAssetsProvider> assetsProvider;

 private:
  Ref<ISessionStorage<UserDataDto>> userDataStorage;
  Ref<ISlotPathProvider> slotPathProvider;
  Ref<ISlotSceneLoadingViewFactoryKeysProvider> keysProvider;
};

/// Downloads the look of the slot's loading view.
class LoadSlotLoadingBundleCommand final : public LoadSlotCommandBase {
 public:
  explicit LoadSlotLoadingBundleCommand(const OpenedSlot& slot);

  /// Also true for a slot that has no look of its own.
  Task<bool> IsLoaded();
  Task<> Run() override;

 private:
  std::string slotName;
};

class LoadSlotBundleCommand final : public LoadSlotCommandBase {
 public:
  LoadSlotBundleCommand(const OpenedSlot& slot, Ref<SlotLoadingProgress> progress);

  Task<> Run() override;

 private:
  std::string slotName;
  Ref<SlotLoadingProgress> progress;
};

class ShowSlotCommand final : public BaseCommand {
 public:
  ShowSlotCommand(const OpenedSlot& slot, Ref<SlotLoadingProgress> progress, Ref<ISlotViewManager> slotViewManager,
                  Ref<IAnalyticsManager> analyticsManager, Ref<ISessionStorage<SessionUserState>> userStateStorage);

  bool IsAvailable() const override { return progress->isDownloaded; }
  Task<> Run() override;

 private:
  SlotIdentificationsData slot;
  Ref<SlotLoadingProgress> progress;
  Ref<ISlotViewManager> slotViewManager;
  Ref<IAnalyticsManager> analyticsManager;
  Ref<ISessionStorage<SessionUserState>> userStateStorage;
};

}  // namespace slot
