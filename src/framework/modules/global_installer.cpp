/*
 * Looks up, in the container, the optional component registry and a module's own container by its
 * name.
 */
#include "framework/modules/global_installer.h"

#include "platform/scene/component_registry.h"

namespace framework {

Ref<ComponentRegistry> GlobalInstaller::FindComponentRegistry() const {
  return container->TryResolve<ComponentRegistry>();
}

Ref<Container> GlobalInstaller::SubContainerInstanceGetter(Container& shared, const std::string& name) {
  return shared.Resolve<Container>(name);
}

}  // namespace framework
