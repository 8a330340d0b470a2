/*
 * Maps the class names found in content to static type descriptions. Modules fill the two maps
 * through the templates in the header, and loading then looks names up; components and configs
 * have separate maps, so one name may occur in both.
 */
#include "platform/scene/component_registry.h"

namespace platform {
namespace {

template <class Type>
void AddUnique(std::map<std::string, const Type*>& types, const std::string& name, const Type& type) {
  // An existing entry stays, and its address is compared with the new one. Adding a class twice
  // passes, but two classes that share a name in different namespaces throw.
  if (types.try_emplace(name, &type).first->second != &type) {
    throw std::logic_error("Two registered classes are named " + name + ": rename one");
  }
}

template <class Type>
const Type& GetKnown(const std::map<std::string, const Type*>& types, const std::string& name, const char* adder) {
  const auto found = types.find(name);
  if (found != types.end()) return *found->second;
  throw JsonError("unknown class \"" + name + "\": its module must call registry." + adder + "<" + name + ">()");
}

}  // namespace

const OperationTable::Operation* OperationTable::Find(const std::string& name) const {
  const auto found = operations.find(name);
  return found == operations.end() ? nullptr : &found->second;
}

const ComponentType& ComponentRegistry::GetComponentType(const std::string& name) const {
  return GetKnown(components, name, "Add");
}

const ConfigType& ComponentRegistry::GetConfigType(const std::string& name) const {
  return GetKnown(configs, name, "AddConfig");
}

void ComponentRegistry::AddType(const std::string& name, const ComponentType& type) {
  AddUnique(components, name, type);
}

void ComponentRegistry::AddType(const std::string& name, const ConfigType& type) {
  AddUnique(configs, name, type);
}

}  // namespace platform
