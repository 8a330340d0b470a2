#pragma once

#include "contracts/newlevel/messages.h"
#include "contracts/routes/proxy_installer.h"
#include "contracts/slot/messages.h"

namespace contracts {

/// The slot's ways to the lobby, the shop, the bonuses, the puzzle and rate-us.
class SlotModuleMessagingProxyInstaller final : public ProxyInstaller {
 public:
  void InstallBindings() override;

 private:
  Task<SlotRewardResponse> CollectHourlyBonus();
  Task<SlotRewardResponse> CollectMission();
};

/// From the slot's level-up step to the popup, and from its try-it button to the new slot.
class NewLevelModuleMessagingProxyInstaller final : public ProxyInstaller {
 public:
  void InstallBindings() override;

 private:
  void HandleOnTryItButtonPressedSignal(const OnTryItButtonPressedSignal& signal);
  Task<> HandleShowLevelUpPopupRequest(ShowLevelUpPopupRequest request);
};

/// From the slot's full bonus bar to its game, and back with the prize.
class BonusGamesMessagingProxyInstaller final : public ProxyInstaller {
 public:
  void InstallBindings() override;

 private:
  Task<SlotRewardResponse> OpenBonusGameAndWaitHandler(OpenBonusGameAndWaitRequest request);
};

/// From the settings popup to the slot's pay table.
class SettingsModuleMessagingProxyInstaller final : public ProxyInstaller {
 public:
  void InstallBindings() override;
};

}  // namespace contracts
