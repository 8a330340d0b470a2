/*
 * Makes the slot screen known to the container and to the component registry. Controllers are
 * bound by interface, while views are added by their concrete types.
 */
#include "platform/scene/component_fields.h"
#include "platform/scene/component_registry.h"
#include "slot/installers.h"
#include "slot/screen/bottom_panel_view.h"
#include "slot/screen/bottom_panel_view_manager.h"
#include "slot/screen/free_spins_popups.h"
#include "slot/screen/machine_panels.h"
#include "slot/screen/no_money_popup.h"
#include "slot/screen/pay_table_popup.h"
#include "slot/screen/slot_view_manager.h"
#include "slot/screen/win_popup_views.h"
#include "slot/screen/win_popups.h"

namespace slot {

// Constructors that take these interfaces get the classes named here. NoMoneyPopupViewManager, for
// one, needs the INoMoneyLoader binding, so a new dependency of a controller has to be bound as
// well.
void BindScreen(Container& container) {
  container.Bind<ISlotViewManager, SlotViewManager>();
  container.Bind<IBottomPanelViewManager, BottomPanelViewManager>();
  container.Bind<IJackpotPanelViewManager, JackpotPanelViewManager>();
  container.Bind<IFreeSpinsPanelViewManager, FreeSpinsPanelViewManager>();
  container.Bind<IFreeSpinsStartPopupViewManager, FreeSpinsStartPopupViewManager>();
  container.Bind<IFreeSpinsEndPopupViewManager, FreeSpinsEndPopupViewManager>();
  container.Bind<INoMoneyLoader, NoMoneyLoader>();
  container.Bind<INoMoneyPopupViewManager, NoMoneyPopupViewManager>();
  container.Bind<IPayTableViewManager, PayTableViewManager>();
  BindWinPopups(container);
}

// The free spins popups are added as their two final classes, and what they share comes with their
// base.
void RegisterScreen(ComponentRegistry& registry) {
  registry.Add<BottomPanelView, BetPanelView, SpinButtonView, SlotBottomPanelWinAmountView, SlotHourlyButtonView,
               SlotMissionsButtonView>();
  registry.Add<WinPopupView, JackpotPopupView, FiveOfAKindPopupView, FreeSpinsStartPopupView, FreeSpinsEndPopupView,
               NoMoneyPopupView, PayTablePopupView>();
}

}  // namespace slot
