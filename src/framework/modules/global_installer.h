#pragma once

#include <string>

#include "framework/bus/event_bus.h"
#include "platform/di/container.h"

namespace platform {
class ComponentRegistry;
}

namespace framework {

/// The id under which the shared container lists the containers of all modules.
inline constexpr const char* kModuleContainersId = "modules";

/// The base of an installer that subscribes a module's handlers. Further services come through its constructor.
class SignalsInstaller : public Installer {
 public:
  void Inject(Ref<IEventBus> bus) { eventBus = std::move(bus); }

 protected:
  Ref<IEventBus> eventBus;
};

/// The part of `GlobalInstallerBase` that is the same for every module.
class GlobalInstaller : public Installer {
 protected:
  /// The id under which the shared container holds the module's own.
  virtual std::string SubContainerName() const = 0;

  /// Declares the message types that the module owns.
  template <class... Messages>
  void Declare() {
    container->Resolve<SignalBus>()->Declare<Messages...>();
  }

  /// Offers, as `Contract` in the shared container, what the module's container gives for `Source` and `sourceId`.
  template <class Contract, class Source = Contract>
  Binding& BindFromResolveGetter(BindingId sourceId = {}) {
    return container->BindFactory<Contract>([name = SubContainerName(), sourceId](Container& shared) {
      return SubContainerInstanceGetter(shared, name)->Resolve<Source>(sourceId);
    });
  }

  /// Every resolution asks the module's container, whose binding decides whether the object is shared.
  template <class... Contracts>
  void Export() {
    (BindFromResolveGetter<Contracts>(), ...);
  }

  /// The other modules share the first object that the module's container gives.
  template <class... Contracts>
  void ExportShared() {
    (BindFromResolveGetter<Contracts>().Shared(), ...);
  }

  /// Null where there are no templates, as in a test of the wiring alone.
  Ref<ComponentRegistry> FindComponentRegistry() const;

 private:
  static Ref<Container> SubContainerInstanceGetter(Container& shared, const std::string& name);
};

/// A module: `root->Install<ShopModuleGlobalInstaller>()` is all that the application does for it. The module's classes
/// are bound by `TModuleInstaller`, in a child container; the override of `InstallBindings` calls this one, declares
/// the module's messages and exports what others resolve.
template <class TGlobalInstaller, class TModuleInstaller>
class GlobalInstallerBase : public GlobalInstaller {
 public:
  /// A module that has components or configs hides this with a public function of its own.
  static void RegisterComponents(ComponentRegistry&) {}

  void InstallBindings() override {
    if (const auto registry = FindComponentRegistry()) TGlobalInstaller::RegisterComponents(*registry);
    const Ref<Container> subContainer = container->CreateChild();
    SubContainerInstaller(*subContainer);
    container->BindInstance<Container>(subContainer).WithId(SubContainerName());
    container->BindInstance<Container>(subContainer).WithId(kModuleContainersId);
  }

 protected:
  static void SubContainerInstaller(Container& subContainer) { subContainer.Install<TModuleInstaller>(); }
};

}  // namespace framework
