#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/async/object.h"
#include "platform/async/retainer.h"
#include "platform/async/scope_exit.h"
#include "platform/di/binding_id.h"

namespace platform {

class Container;

/// How one contract is served. By default every resolution makes a new object.
class Binding {
 public:
  /// One object, made at the first resolution.
  Binding& Shared();
  Binding& WithId(BindingId newId);
  /// The object's dependencies come from the container that was asked, rather than from the one with the binding.
  Binding& CopyIntoChildren();

 private:
  friend class Container;

  std::function<Ref<void>(Container&)> make;
  BindingId id;
  Ref<void> instance;
  bool shared = false;
  bool copiedIntoChildren = false;
  bool resolving = false;
};

/// Adds bindings to a container; see `Container::Install`. It lives on for as long as something subscribed holds it.
class Installer : public virtual Object {
 public:
  virtual void InstallBindings() = 0;

 protected:
  /// The container being installed into. Not yet set in the constructor.
  Ref<Container> container;

 private:
  friend class Container;
};

/// Makes objects and hands them what they depend on. It calls a class's longest constructor, and then its public
/// `Inject` function if it has one; the parameters of both may be
///
///     Ref<IFoo>                 the one binding of IFoo without an id
///     WithId<IFoo, id>          the one with that id
///     std::vector<Ref<IFoo>>    all without an id
///     Ref<Container>            the container that makes the object
///
/// What a container lacks it takes from its parent. A binding resolves its own dependencies in the container that
/// holds it. An interface that says `using DefaultImplementation = Foo;` needs no binding: it gets a shared one in the
/// root container. A child holds its parent, so a child made for one request goes when its objects do.
class Container final : public virtual Object, private Retainer {
 public:
  explicit Container(Ref<Container> parent = nullptr) : parent(std::move(parent)) {}

  Ref<Container> CreateChild() { return Make<Container>(RefTo(this)); }
  const Ref<Container>& GetParent() const { return parent; }

  /// Creates the installer and runs it at once.
  template <class TInstaller, class... Leading>
  void Install(Leading&&... leading) {
    Run(*Create<TInstaller>(std::forward<Leading>(leading)...));
  }

  // Binding. The result is there to be chained at once: `Bind<IFoo, Foo>().WithId("bar").Shared()`.

  template <class Contract, class Implementation = Contract>
  Binding& Bind() {
    return Add(typeid(Contract), &CreateAs<Contract, Implementation>);
  }

  template <class Contract>
  Binding& BindInstance(std::type_identity_t<Ref<Contract>> instance) {
    return AddInstance(typeid(Contract), std::move(instance));
  }

  /// `factory` takes a `Container&` and gives a `Ref` of the contract.
  template <class Contract, class Factory>
  Binding& BindFactory(Factory factory) {
    return Add(typeid(Contract), [factory](Container& from) -> Ref<void> { return Ref<Contract>(factory(from)); });
  }

  /// Replaces this container's bindings of that contract and id by `instance`, until the guard is dropped.
  template <class Contract>
  ScopeExit BindTemporarily(std::type_identity_t<Ref<Contract>> instance, const BindingId& id = {}) {
    return AddTemporarily(typeid(Contract), std::move(instance), id);
  }

  /// Removes this container's own bindings of that contract and id; false if there were none.
  template <class Contract>
  bool Unbind(const BindingId& id = {}) {
    return Remove(typeid(Contract), id);
  }

  template <class Contract, class Implementation = Contract>
  Binding& Rebind(const BindingId& id = {}) {
    Unbind<Contract>(id);
    return Bind<Contract, Implementation>().WithId(id);
  }

  // Resolving. A missing, ambiguous or circular binding throws an error that names who needed it.

  template <class Contract>
  Ref<Contract> Resolve(const BindingId& id = {}) {
    return std::static_pointer_cast<Contract>(ResolveOne(typeid(Contract), id, DefaultOf<Contract>(), true));
  }

  /// Null if there is no binding.
  template <class Contract>
  Ref<Contract> TryResolve(const BindingId& id = {}) {
    return std::static_pointer_cast<Contract>(ResolveOne(typeid(Contract), id, DefaultOf<Contract>(), false));
  }

  /// In the order of binding: this container's own first, then its ancestors'.
  template <class Contract>
  std::vector<Ref<Contract>> ResolveAll(const BindingId& id = {}) {
    std::vector<Ref<Contract>> all;
    for (const Ref<void>& each : ResolveEach(typeid(Contract), id)) {
      all.push_back(std::static_pointer_cast<Contract>(each));
    }
    return all;
  }

  /// A new T, bound or not. `leading` are the first arguments of its constructor; the rest are injected.
  template <class T, class... Leading>
  Ref<T> Create(Leading&&... leading) {
    Ref<T> object = Construct<T>(std::make_index_sequence<kMostParameters>(), std::forward<Leading>(leading)...);
    InjectInto(*object);
    return object;
  }

  /// Calls the object's public `Inject`, if it has one. That of a derived class hides its base's, and must call it.
  template <class T>
  void InjectInto(T& object) {
    if constexpr (requires { &T::Inject; }) CallInject(object, &T::Inject);
  }

 private:
  using Maker = Ref<void> (*)(Container&);

  static constexpr size_t kMostParameters = 24;

  /// Stands for one parameter, and becomes whatever that asks for.
  struct Argument {
    Container& container;

    template <class T>
    operator Ref<T>() const {
      return container.Resolve<T>();
    }
    template <class T>
    operator std::vector<Ref<T>>() const {
      return container.ResolveAll<T>();
    }
    template <class T, detail::IdLiteral kId>
    operator WithId<T, kId>() const {
      return WithId<T, kId>(container.Resolve<T>(kId.value));
    }
  };

  template <size_t>
  using ArgumentAt = Argument;

  template <class T, size_t... kIndex, class... Leading>
  Ref<T> Construct(std::index_sequence<kIndex...>, Leading&&... leading) {
    if constexpr (requires { T(std::forward<Leading>(leading)..., ArgumentAt<kIndex>{*this}...); }) {
      return Make<T>(std::forward<Leading>(leading)..., ArgumentAt<kIndex>{*this}...);
    } else if constexpr (sizeof...(kIndex) > 0) {
      return Construct<T>(std::make_index_sequence<sizeof...(kIndex) - 1>(), std::forward<Leading>(leading)...);
    } else {
      static_assert(!std::is_abstract_v<T>, "The class is abstract: it lacks an override");
      static_assert(std::is_abstract_v<T>,
                    "The class needs a public constructor whose parameters are Ref<T>, WithId<T, id> or "
                    "std::vector<Ref<T>>");
    }
  }

  template <class T, class Owner, class... Parameters>
  void CallInject(T& object, void (Owner::*inject)(Parameters...)) {
    (object.*inject)(ArgumentAt<sizeof(Parameters)>{*this}...);
  }

  template <class Contract, class Implementation>
  static Ref<void> CreateAs(Container& container) {
    return Ref<Contract>(container.Create<Implementation>());
  }

  template <class Contract>
  static constexpr Maker DefaultOf() {
    if constexpr (requires { typename Contract::DefaultImplementation; }) {
      if constexpr (std::is_base_of_v<Contract, typename Contract::DefaultImplementation>) {
        return &CreateAs<Contract, typename Contract::DefaultImplementation>;
      }
    }
    return nullptr;
  }

  void Run(Installer& installer);
  Binding& Add(const std::type_info& contract, std::function<Ref<void>(Container&)> make);
  Binding& AddInstance(const std::type_info& contract, Ref<void> instance);
  ScopeExit AddTemporarily(const std::type_info& contract, Ref<void> instance, const BindingId& id);
  bool Remove(const std::type_info& contract, const BindingId& id);

  std::vector<Ref<Binding>> FindOwn(const std::type_info& contract, const BindingId& id) const;
  Ref<void> ResolveOne(const std::type_info& contract, const BindingId& id, Maker fallback, bool required);
  std::vector<Ref<void>> ResolveEach(const std::type_info& contract, const BindingId& id);
  Ref<void> Produce(const std::type_info& contract, Binding& binding, Container& holder);

  void ReleaseRetained() override;

  Ref<Container> parent;
  std::unordered_map<std::type_index, std::vector<Ref<Binding>>> bindings;
};

}  // namespace platform
