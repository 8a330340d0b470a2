#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/prelude.h"
#include "platform/json/fields.h"

namespace core {

/// Keeps one record. A stored record is a snapshot: it is replaced, never edited, and whoever holds it keeps it.
template <class T>
class IStorage : public virtual Object {
 public:
  /// Null while nothing is stored.
  virtual Ref<const T> Data() const = 0;
  virtual void UpdateStorage(Ref<const T> record) = 0;

  /// Never null: an empty record stands in for an absent one.
  Ref<const T> DataOrEmpty() const {
    const Ref<const T> record = Data();
    return record ? record : std::make_shared<T>();
  }
};

/// Decodes the JSON text that `read` gives. Null when there is none, and, with a warning, when it is damaged.
template <class T>
Ref<T> ReadStoredRecord(const std::string& name, const std::function<std::optional<std::string>()>& read) {
  try {
    const std::string text = read().value_or("");
    return text.empty() ? nullptr : FromJson<Ref<T>>(Json::Parse(text));
  } catch (const std::exception& error) {
    LogWarning("The stored record " + name + " is damaged and counts as missing: " + error.what());
    return nullptr;
  }
}

}  // namespace core
