#pragma once

#include "core/assets/external_assets.h"
#include "core/panels/widget_messages.h"
#include "core/records/app_info.h"
#include "core/triggers/triggers.h"
#include "platform/di/container.h"
#include "puzzle/prelude.h"

namespace puzzle {

/// The only way into the puzzle. While that is off, each of these gives none or does nothing.
class IMinigameViewManagerFacade : public virtual Object {
 public:
  /// Completes when the trigger's popups have closed, or the scene has gone.
  virtual Task<> HandleTrigger(Ref<const TriggerBase> trigger) = 0;
  virtual Task<Handle<Node>> GetButton(CancellationToken token) = 0;
  virtual Task<std::optional<PuzzleFeatureConfigDto>> GetAvailableMinigameConfig() = 0;
  virtual Task<Handle<Node>> GetBanner(CancellationToken token) = 0;
  virtual Task<Handle<Node>> GetReward(Ref<IReward> reward, CancellationToken token) = 0;
  /// The background that the event lends to "lobby" or "shop". It has no music to lend.
  virtual Task<Ref<Sprite>> GetExternalAssets(std::string place) = 0;
  virtual Task<Handle<IWidgetView>> GetWidget(CancellationToken token) = 0;
  /// Presents the dice and pieces that are due; completes like `HandleTrigger`.
  virtual Task<> UpdateData() = 0;
  /// Completes once the board is shown.
  virtual Task<> OpenMainPopup(CancellationToken token) = 0;
};

/// Serves one message. The puzzle is on while the app info configures it, the device's clock is in its window, and all
/// its pictures are on the device.
class MinigameViewManagerFacade final : public IMinigameViewManagerFacade {
 public:
  MinigameViewManagerFacade(Ref<ISessionStorage<AppInfoDto>> appInfoStorage,
                            Ref<IAssetsProviderExternal> assetsProviderExternal, Ref<IClock> clock,
                            Ref<Container> container);

  Task<> HandleTrigger(Ref<const TriggerBase> trigger) override;
  Task<Handle<Node>> GetButton(CancellationToken token) override;
  Task<std::optional<PuzzleFeatureConfigDto>> GetAvailableMinigameConfig() override;
  Task<Handle<Node>> GetBanner(CancellationToken token) override;
  Task<Handle<Node>> GetReward(Ref<IReward> reward, CancellationToken token) override;
  Task<Ref<Sprite>> GetExternalAssets(std::string place) override;
  Task<Handle<IWidgetView>> GetWidget(CancellationToken token) override;
  Task<> UpdateData() override;
  Task<> OpenMainPopup(CancellationToken token) override;

 private:
  /// The first success fills `subContainer`.
  Task<bool> IsFeatureAvailable();
  bool IsEventAvailable(const MinigameConfigDto& config) const;

  Ref<ISessionStorage<AppInfoDto>> appInfoStorage;
  Ref<IAssetsProviderExternal> assetsProviderExternal;
  Ref<IClock> clock;
  Ref<Container> container;
  Ref<Container> subContainer;
};

}  // namespace puzzle
