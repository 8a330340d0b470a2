#include "tools/drive/monkey/screen.h"

#include "contracts/lobby/messages.h"
#include "core/records/user_data.h"
#include "core/storage/session_storage.h"
#include "framework/loading/loading_view.h"
#include "framework/popups/popups_view_manager.h"

namespace drive {

std::vector<Control> ReachableControls(Driver& driver) {
  const ScreenInspector screen(*driver.Game().tree);
  std::vector<Control> controls;
  for (const Handle<Node>& node : screen.GetVisibleNodes()) {
    if (screen.IsTappable(*node)) controls.push_back({node->GetName(), node->GetPath(), *screen.FindTapPoint(*node)});
  }
  return controls;
}

bool IsPopupShowing(Driver& driver) {
  using Popups = framework::IPopupsViewManager<framework::PopupEntityBase>;
  return driver.Game().container->Resolve<Popups>()->IsAnyOpenedPopups();
}

bool IsLoading(Driver& driver) {
  return static_cast<bool>(driver.Game().tree->FindComponent<framework::ILoadingView>());
}

bool IsInLobby(Driver& driver) { return driver.Game().tree->GetSceneName() == contracts::kLobbySceneName; }

bool IsRequestOut(Driver& driver) { return driver.network->CountOut() > 0; }

bool IsCalm(Driver& driver) { return !IsRequestOut(driver) && !IsPopupShowing(driver) && !IsLoading(driver); }

uint64_t StoredCoins(Driver& driver) {
  const auto storage = driver.Game().container->Resolve<core::ISessionStorage<core::UserDataDto>>();
  return storage->DataOrEmpty()->balances.coin.value;
}

}  // namespace drive
