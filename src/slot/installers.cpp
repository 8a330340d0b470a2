#include "slot/installers.h"

#include "contracts/slot/messages.h"
#include "platform/render/sprite.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/template.h"
#include "slot/loading/asset_keys.h"
#include "slot/loading/asset_loaders.h"

namespace slot {

void SlotModuleGlobalInstaller::RegisterComponents(ComponentRegistry& registry) {
  registry.AddConfig<SlotAssetConfig, MachineReelsAnimatorConfig, MachineWinLinesConfig, SlotProcessorsConfig,
                     TaggedIconIdsConfig, IconReplacerConfig, SlotLoadingConfig>();
  RegisterReels(registry);
  RegisterScreen(registry);
  RegisterFeatures(registry);
}

void SlotModuleGlobalInstaller::InstallBindings() {
  DeclareSlotMessages(*container->Resolve<SignalBus>());
  GlobalInstallerBase::InstallBindings();
}

void SlotModuleInstaller::InstallBindings() {
  container->Bind<ISlotPathProvider, SlotPathProvider>();
  container->Bind<ISlotSceneLoadingViewFactoryKeysProvider, SlotSceneLoadingViewFactoryKeysProvider>();
  BindAssetLoaders(*container);
  BindReels(*container);
  BindScreen(*container);
  BindFeatures(*container);
}

}  // namespace slot
