/*
 * Wires the slot module into the dependency containers at two levels. The global installer
 * registers configs and components, declares the module's messages and offers the background
 * download as a command. The module installer binds the services behind them and ends with the
 * installer that listens for requests to open a slot.
 */
#include "slot/installers.h"

#include "contracts/slot/messages.h"
#include "platform/render/sprite.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/template.h"
#include "slot/loading/asset_keys.h"
#include "slot/loading/asset_loaders.h"
#include "slot/loading/background_download.h"
#include "slot/loading/open_slot.h"
#include "slot/loading/slot_loader.h"
#include "slot/model/slot_manager.h"

namespace slot {

void SlotModuleGlobalInstaller::RegisterComponents(ComponentRegistry& registry) {
  registry.AddConfig<SlotAssetConfig, MachineReelsAnimatorConfig, MachineWinLinesConfig, SlotProcessorsConfig,
                     TaggedIconIdsConfig, IconReplacerConfig, SlotLoadingConfig>();
  RegisterMachine(registry);
  RegisterScreen(registry);
}

void SlotModuleGlobalInstaller::InstallBindings() {
  DeclareSlotMessages(*container->Resolve<SignalBus>());
  GlobalInstallerBase::InstallBindings();
  // Other code can thus collect the download as a plain command, while its own binding stays in
  // the module installer.
  BindFromResolveGetter<ICommand, LoadSlotsInBackgroundCommand>();
}

void SlotModuleInstaller::InstallBindings() {
  container->Bind<ISlotPathProvider, SlotPathProvider>();
  container->Bind<ISlotSceneLoadingViewFactoryKeysProvider, SlotSceneLoadingViewFactoryKeysProvider>();
  container->Bind<LoadSlotsInBackgroundCommand>();
  // Shared, unlike the command above: with a gate for each command, no pass would wait for
  // another.
  container->Bind<LoadSlotsInBackgroundCommand::Gate>().Shared();
  BindSlotLoader(*container);
  BindAssetLoaders(*container);
  BindSlotManager(*container);
  BindMachine(*container);
  BindPipeline(*container);
  BindScreen(*container);

  container->Install<SlotModuleSignalsInstaller>();
}

}  // namespace slot
