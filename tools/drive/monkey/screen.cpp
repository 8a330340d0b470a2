/*
 * Works out what the game shows at the moment of the call from the scene tree, the popups manager,
 * the stored session data and the driver's network. The small tests build on one another: a calm
 * game is one that passes the request, popup and loading tests together. Nothing is cached between
 * calls, so an answer holds until the game runs on, and callers that wait must ask again.
 */
#include "tools/drive/monkey/screen.h"

#include "contracts/lobby/messages.h"
#include "core/panels/top_panel_view.h"
#include "core/storage/session_storage.h"
#include "framework/loading/loading_view.h"
#include "framework/popups/popups_view_manager.h"

namespace drive {
namespace {

Handle<framework::PopupViewBase> TopPopup(Driver& driver) {
  using Popups = framework::IPopupsViewManager<framework::PopupEntityBase>;
  return driver.Game().container->Resolve<Popups>()->CurrentOpenedPopup();
}

}  // namespace

std::vector<Control> ReachableControls(Driver& driver) {
  const ScreenInspector screen(*driver.Game().tree);
  std::vector<Control> controls;
  for (const Handle<Node>& node : screen.GetVisibleNodes()) {
    // The tap point is dereferenced unchecked, which relies on the IsTappable test coming first.
    if (screen.IsTappable(*node)) controls.push_back({node->GetName(), node->GetPath(), *screen.FindTapPoint(*node)});
  }
  return controls;
}

bool IsPopupShowing(Driver& driver) {
  return static_cast<bool>(TopPopup(driver));
}

bool IsLoading(Driver& driver) {
  return static_cast<bool>(driver.Game().tree->FindComponent<framework::ILoadingView>());
}

bool IsInLobby(Driver& driver) {
  return driver.Game().tree->GetSceneName() == contracts::kLobbySceneName;
}

bool IsRequestOut(Driver& driver) {
  return driver.network->CountOut() > 0;
}

bool IsCalm(Driver& driver) {
  return !IsRequestOut(driver) && !IsPopupShowing(driver) && !IsLoading(driver);
}

bool IsPanelCalm(Driver& driver) {
  const auto panel = driver.Game().tree->FindComponent<core::TopPanelView>();
  // A scene without a top panel counts as calm, so a wait for the panel cannot hang there.
  return !panel || panel->IsCalm();
}

bool IsAutoSpinning(Driver& driver) {
  constexpr std::string_view kLabel = "SpinButton/Label";
  return driver.IsVisible(kLabel) && driver.Text(kLabel) == "AUTO SPIN";
}

bool IsSlotIdle(Driver& driver) {
  // Either bet button is enough, so a slot where just one of them can be tapped still counts as
  // idle.
  return driver.IsTappable("BetPlus") || driver.IsTappable("BetMinus");
}

std::string PlaceName(Driver& driver) {
  // The popup goes first, so one open over the lobby gives its own class name, not "Lobby"; typeid
  // on the dereferenced view yields the derived class.
  if (const framework::PopupViewBase* popup = TopPopup(driver).Get()) return TypeName(typeid(*popup));
  if (IsInLobby(driver)) return "Lobby";
  const auto user = StoredUser(driver);
  const auto state = driver.Game().container->Resolve<core::ISessionStorage<core::SessionUserState>>()->DataOrEmpty();
  const core::GameDto* slot = user->games.Find(state->LastOpenedSlotId);
  // Outside the lobby the last opened slot is looked up among the user's games; an id that is not
  // listed there gives "Start-up".
  return slot ? slot->name : "Start-up";
}

Ref<const core::UserDataDto> StoredUser(Driver& driver) {
  return driver.Game().container->Resolve<core::ISessionStorage<core::UserDataDto>>()->DataOrEmpty();
}

}  // namespace drive
