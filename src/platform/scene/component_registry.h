#pragma once

#include <map>
#include <string>

#include "platform/di/container.h"
#include "platform/scene/config.h"
#include "platform/scene/field_copier.h"

namespace platform {

/// The `operation` with which a component lists the member functions that templates may bind to events:
///
///   void Operations(auto& operation) { operation("Hide", &PopupViewBase::Hide); }
///
/// A function takes no argument or one, of any type that a field may have. A derived class inherits the list; one that
/// adds to it calls its base's `Operations` first.
class OperationTable {
 public:
  struct Operation {
    bool takesArgument;
    /// `argument` is null if the template gives none.
    std::function<BoundOperation(const Json* argument, JsonContext& context)> bind;
  };

  template <class Owner, class Signature>
  void operator()(std::string name, Signature Owner::* method) {
    operations[std::move(name)] = Describe(method, static_cast<decltype(ParametersOf(method))>(nullptr));
  }

  const Operation* Find(const std::string& name) const;

 private:
  template <class... Parameters>
  using Taking = void (*)(Parameters...);

  template <class Owner, class Result, class... Parameters>
  static Taking<Parameters...> ParametersOf(Result (Owner::*)(Parameters...));
  template <class Owner, class Result, class... Parameters>
  static Taking<Parameters...> ParametersOf(Result (Owner::*)(Parameters...) const);

  static Operation Describe(auto method, Taking<>) {
    return {false, [method](const Json*, JsonContext&) -> BoundOperation {
              return [method](Object& target, const Json&) { Call(target, method); };
            }};
  }

  template <class Parameter>
  static Operation Describe(auto method, Taking<Parameter>) {
    using Decayed = std::decay_t<Parameter>;
    using Value = std::conditional_t<std::is_same_v<Decayed, std::string_view>, std::string, Decayed>;
    const auto bind = [method](const Json* argument, JsonContext& context) -> BoundOperation {
      if (!argument)
        return [method](Object& target, const Json& value) { Call(target, method, FromJson<Value>(value)); };
      Value fixed{};
      ReadInto(*argument, fixed, context);
      return [method, fixed](Object& target, const Json&) { Call(target, method, fixed); };
    };
    return {true, bind};
  }

  template <class Owner, class Signature>
  static void Call(Object& target, Signature Owner::* method, const auto&... arguments) {
    (void)(dynamic_cast<Owner&>(target).*method)(arguments...);
  }

  std::map<std::string, Operation> operations;
};

/// What templates need to know about a component class.
struct ComponentType {
  Ref<Component> (*create)();
  void (*read)(Component& component, const Json& fields, JsonContext& context);
  void (*copy)(const Component& from, Component& to, const FieldCopier& copier);
  void (*listOperations)(Component& component, OperationTable& table);
  void (*inject)(Component& component, Container& container);  // null if it has no `Inject`
};

struct ConfigType {
  Ref<Config> (*read)(const Json& fields, JsonContext& context);
};

namespace detail {

template <class T>
constexpr ComponentType DescribeComponent() {
  ComponentType type{
      .create = []() -> Ref<Component> { return Make<T>(); },
      .read = [](Component& component, const Json& fields,
                 JsonContext& context) { ReadFields(fields, dynamic_cast<T&>(component), context); },
      .copy =
          []([[maybe_unused]] const Component& from, [[maybe_unused]] Component& to,
             [[maybe_unused]] const FieldCopier& copier) {
            if constexpr (HasFields<T>) copier.Copy(dynamic_cast<const T&>(from), dynamic_cast<T&>(to));
          },
      .listOperations =
          []([[maybe_unused]] Component& component, [[maybe_unused]] OperationTable& table) {
            if constexpr (requires(T& typed) { typed.Operations(table); })
              dynamic_cast<T&>(component).Operations(table);
          },
  };
  if constexpr (requires { &T::Inject; }) {
    type.inject = [](Component& component, Container& container) { container.InjectInto(dynamic_cast<T&>(component)); };
  }
  return type;
}

template <class T>
inline constexpr ComponentType kComponentType = DescribeComponent<T>();

template <class T>
inline constexpr ConfigType kConfigType{[](const Json& fields, JsonContext& context) -> Ref<Config> {
  const Ref<T> config = Make<T>();
  ReadFields(fields, *config, context);
  return config;
}};

}  // namespace detail

/// The component and config classes that content may name. Each module adds its own in its `RegisterComponents`.
/// A class goes by its name without namespace, and needs a default constructor; its `Fields`, `Operations` and
/// `Inject`, where it has them, are public.
class ComponentRegistry : public virtual Object {
 public:
  template <std::derived_from<Component>... T>
  void Add() {
    (AddType(TypeName<T>(), detail::kComponentType<T>), ...);
  }

  template <std::derived_from<Config>... T>
  void AddConfig() {
    (AddType(TypeName<T>(), detail::kConfigType<T>), ...);
  }

  /// These throw `JsonError` for an unknown name.
  const ComponentType& GetComponentType(const std::string& name) const;
  const ConfigType& GetConfigType(const std::string& name) const;

 private:
  void AddType(const std::string& name, const ComponentType& type);
  void AddType(const std::string& name, const ConfigType& type);

  std::map<std::string, const ComponentType*> components;
  std::map<std::string, const ConfigType*> configs;
};

}  // namespace platform
