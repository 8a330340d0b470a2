#include "platform/scene/component_fields.h"
#include "platform/scene/component_registry.h"
#include "slot/installers.h"
#include "slot/machine/decor_views.h"
#include "slot/machine/free_spins_panel_view.h"
#include "slot/pipeline/entry_processors.h"
#include "slot/pipeline/free_spins_processors.h"
#include "slot/pipeline/win_popup_processors.h"
#include "slot/screen/bottom_panel_view.h"
#include "slot/screen/bottom_panel_view_manager.h"
#include "slot/screen/no_money_popup.h"
#include "slot/screen/pay_table_popup.h"
#include "slot/screen/win_popup_views.h"

namespace slot {

void BindScreen(Container& container) {
  container.Bind<IBottomPanelViewManager, BottomPanelViewManager>();
  container.Bind<IJackpotPanelViewManager, JackpotPanelViewManager>();
  container.Bind<IFreeSpinsPanelViewManager, FreeSpinsPanelViewManager>();
  container.Bind<IFreeSpinsStartPopupViewManager, FreeSpinsStartPopupViewManager>();
  container.Bind<IFreeSpinsEndPopupViewManager, FreeSpinsEndPopupViewManager>();
  container.Bind<INoMoneyLoader, NoMoneyLoader>();
  container.Bind<INoMoneyPopupViewManager, NoMoneyPopupViewManager>();
  container.Bind<IPayTableViewManager, PayTableViewManager>();
  BindWinPopups(container);

  container.Bind<ISlotEntryProcessor, WinEntryProcessor>();
  container.Bind<ISlotEntryProcessor, SoundEntryProcessor>();
  container.Bind<ISlotEntryProcessor, SlotEntryFreeSpinsStartPopupPreProcessor>();
  container.Bind<ISlotEntryProcessor, StartHintsEntryProcessor>();
  container.Bind<ISlotEntryProcessor, ChangeFreeSpinsDecorSlotEntryProcessor>();
  container.Bind<ISlotSpinProcessor, FreeSpinsPanelProcessor>();
  container.Bind<ISlotSpinPostProcessor, FreeSpinsEndPopupPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, FreeSpinsStartPopupPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, WinPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, FiveOfAKindPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, JackpotPopupPostProcessor>();
  container.Bind<ISlotSpinPostProcessor, ChangeFreeSpinsDecorPostProcessor>();
}

void RegisterScreen(ComponentRegistry& registry) {
  registry.Add<BottomPanelView, BetPanelView, SpinButtonView, SlotBottomPanelWinAmountView, SlotHourlyButtonView,
               SlotMissionsButtonView>();
  registry.Add<WinPopupView, JackpotPopupView, FiveOfAKindPopupView, FreeSpinsStartPopupView, FreeSpinsEndPopupView,
               NoMoneyPopupView, PayTablePopupView>();
  registry.Add<MachineFreeSpinsPanelView, BackgroundSlotDecorView, ProgressBarByBetDecorView>();
}

}  // namespace slot
