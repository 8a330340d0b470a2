#pragma once

#include <any>
#include <string>

#include "core/storage/storage.h"
#include "framework/bus/event_bus.h"
#include "framework/utilities/j_extensions.h"

namespace core {

/// A session storage's record has changed. `Model` holds the new `Ref<const T>`, or nothing if there is none now.
struct OnSessionStorageChangedSignal : SignalBaseWithParameter<std::any> {
  template <class T>
  bool Holds() const {
    return Model.type() == typeid(Ref<const T>);
  }
};

template <class T>
class SessionStorage;

/// A record in memory for the run. There is one for each record type: ask the container, no binding is needed.
template <class T>
class ISessionStorage : public IStorage<T> {
 public:
  using DefaultImplementation = SessionStorage<T>;
};

/// Announces a change from inside `UpdateStorage`, once the new record is in place.
template <class T>
class SessionStorage : public ISessionStorage<T> {
 public:
  explicit SessionStorage(Ref<IEventBus> eventBus) : eventBus(std::move(eventBus)) {}

  Ref<const T> Data() const override { return data; }

  void UpdateStorage(Ref<const T> record) override {
    const bool changed = !JExtensions::JSONEquals(data.get(), record.get());
    data = std::move(record);
    if (changed) eventBus->Fire(OnSessionStorageChangedSignal{data ? std::any(data) : std::any()});
  }

 private:
  Ref<IEventBus> eventBus;
  Ref<const T> data;
};

struct SessionUserState {
  std::string LastOpenedSlotId;

  void Fields(auto& field) { field("LastOpenedSlotId", LastOpenedSlotId); }
};

}  // namespace core
