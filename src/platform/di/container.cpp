/*
 * Keeps bindings by contract type and turns them into objects on request. A resolution walks from
 * the container asked up through its parents, and Produce then returns the stored instance or
 * calls the binding's maker, which may resolve further contracts and so re-enter the container.
 * Errors gather the chain of contracts on their way back out.
 */
#include "platform/di/container.h"

#include <stdexcept>

namespace platform {
namespace {

/// Grows by one link for every binding that it passes on its way out.
struct ResolutionError : std::logic_error {
  using logic_error::logic_error;
};

std::string Describe(const std::type_info& contract, const BindingId& id) {
  return TypeName(contract) + (id == BindingId() ? "" : " with the id \"" + id.Text() + "\"");
}

}  // namespace

Binding& Binding::Shared() {
  shared = true;
  return *this;
}

Binding& Binding::WithId(BindingId newId) {
  id = std::move(newId);
  return *this;
}

Binding& Binding::CopyIntoChildren() {
  copiedIntoChildren = true;
  return *this;
}

void Container::Run(Installer& installer) {
  // Set before InstallBindings, which relies on it.
  installer.container = RefTo(this);
  installer.InstallBindings();
}

Binding& Container::Add(const std::type_info& contract, std::function<Ref<void>(Container&)> make) {
  Retain();
  // Each binding is an object of its own, so the returned reference stays valid for chaining when
  // the vector grows.
  Binding& binding = *bindings[contract].emplace_back(Make<Binding>());
  binding.make = std::move(make);
  return binding;
}

Binding& Container::AddInstance(const std::type_info& contract, Ref<void> instance) {
  // Produce takes a null instance to mean "not made yet" and would call the maker, which is empty
  // here.
  if (!instance) throw std::logic_error("The instance to bind as " + TypeName(contract) + " is null");
  Binding& binding = Add(contract, nullptr);
  binding.instance = std::move(instance);
  return binding;
}

ScopeExit Container::AddTemporarily(const std::type_info& contract, Ref<void> instance, const BindingId& id) {
  Remove(contract, id);
  AddInstance(contract, std::move(instance)).WithId(id);
  // The guard erases this very binding, not whatever else has been bound to the contract since,
  // and keeps the container alive until then.
  return ScopeExit(
      [self = RefTo(this), own = bindings[contract].back(), &contract] { std::erase(self->bindings[contract], own); });
}

bool Container::Remove(const std::type_info& contract, const BindingId& id) {
  // A separate list, so erasing from the vector doesn't disturb the loop.
  const auto removed = FindOwn(contract, id);
  for (const Ref<Binding>& binding : removed) std::erase(bindings[contract], binding);
  return !removed.empty();
}

std::vector<Ref<Binding>> Container::FindOwn(const std::type_info& contract, const BindingId& id) const {
  std::vector<Ref<Binding>> found;
  const auto entry = bindings.find(contract);
  if (entry == bindings.end()) return found;
  for (const Ref<Binding>& binding : entry->second) {
    if (binding->id == id) found.push_back(binding);
  }
  return found;
}

Ref<void> Container::ResolveOne(const std::type_info& contract, const BindingId& id, Maker fallback, bool required) {
  const bool hasId = id != BindingId();
  if (contract == typeid(Container) && !hasId) return RefTo(this);

  for (Container* holder = this; holder; holder = holder->parent.get()) {
    auto found = holder->FindOwn(contract, id);
    // The default is added only at the root, after every container on the way up had no binding.
    // Being shared, it serves later requests from other children too.
    if (found.empty() && !holder->parent && fallback && !hasId) {
      holder->Add(contract, fallback).Shared();
      found = holder->FindOwn(contract, id);
    }
    // Only bindings in the same container compete; one in a child hides those of its parents.
    if (found.size() > 1) {
      throw ResolutionError("There are several bindings of " + Describe(contract, id) +
                            " (give them ids, or ask for the list)");
    }
    if (!found.empty()) return Produce(contract, *found.front(), *holder);
  }
  if (!required) return nullptr;
  throw ResolutionError("There is no binding of " + Describe(contract, id) +
                        " (bind it in the module's installer, or export it from the module that has it)");
}

// Unlike ResolveOne, this adds no default, and finding nothing gives an empty list.
std::vector<Ref<void>> Container::ResolveEach(const std::type_info& contract, const BindingId& id) {
  std::vector<Ref<void>> all;
  for (Container* holder = this; holder; holder = holder->parent.get()) {
    for (const Ref<Binding>& binding : holder->FindOwn(contract, id)) {
      all.push_back(Produce(contract, *binding, *holder));
    }
  }
  return all;
}

Ref<void> Container::Produce(const std::type_info& contract, Binding& binding, Container& holder) {
  if (binding.instance) return binding.instance;
  // Marks the binding as being made and tells whether it already was: if A needs B and B needs A,
  // the second entry into A throws.
  if (std::exchange(binding.resolving, true)) {
    throw ResolutionError("There is a circular dependency on " + Describe(contract, binding.id));
  }
  // Runs on an exception too, so a failed resolution can be tried again.
  const ScopeExit done([&] { binding.resolving = false; });
  try {
    Ref<void> object = binding.make(binding.copiedIntoChildren ? *this : holder);
    if (binding.shared) binding.instance = object;
    return object;
  } catch (const ResolutionError& error) {
    // If A needs B and B needs an unbound C, the message about C gains ", needed by B" and then ",
    // needed by A". Other exceptions pass through unchanged.
    throw ResolutionError(error.what() + (", needed by " + Describe(contract, binding.id)));
  }
}

void Container::ReleaseRetained() {
  // The map is emptied before the bindings are destroyed, so a destructor that reaches this
  // container finds no half-destroyed entries.
  const auto released = std::exchange(bindings, {});
}

}  // namespace platform
