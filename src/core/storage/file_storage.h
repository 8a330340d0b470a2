#pragma once

#include <string>

#include "core/storage/storage.h"
#include "framework/bus/event_bus.h"
#include "platform/device/file_system.h"

namespace core {

template <class T>
class IOHelper;

/// Reads and writes one record a file, in the player's data folder.
template <class T>
class IIOHelper : public virtual Object {
 public:
  using DefaultImplementation = IOHelper<T>;

  /// Null when the file is missing or damaged.
  virtual Ref<T> ReadFromFile(const std::string& fileName) const = 0;

  /// Throws `FileError` for a name that leaves the folder, and when the disk fails.
  virtual void SaveToFile(const std::string& fileName, const T& record) = 0;
};

template <class T>
class IOHelper : public IIOHelper<T> {
 public:
  explicit IOHelper(Ref<IFileSystem> files) : files(std::move(files)) {}

  Ref<T> ReadFromFile(const std::string& fileName) const override {
    return ReadStoredRecord<T>(fileName, [&] { return files->Read(fileName); });
  }

  void SaveToFile(const std::string& fileName, const T& record) override {
    files->Write(fileName, ToJson(record).Dump());
  }

 private:
  Ref<IFileSystem> files;
};

template <class T>
class FileStorage;

/// A record in a file named after its type, written on every update and when the application quits. There is one for
/// each record type: ask the container, no binding is needed.
template <class T>
class IFileStorage : public IStorage<T> {
 public:
  using DefaultImplementation = FileStorage<T>;
};

template <class T>
class FileStorage : public IFileStorage<T> {
 public:
  FileStorage(Ref<IIOHelper<T>> ioHelper, Ref<IEventBus> eventBus)
      : ioHelper(std::move(ioHelper)), eventBus(std::move(eventBus)), data(this->ioHelper->ReadFromFile(fileName)) {}

  void OnConstructed() override { eventBus->Subscribe<OnApplicationQuitSignal>(this, &FileStorage::Save); }

  Ref<const T> Data() const override { return data; }

  void UpdateStorage(Ref<const T> record) override {
    data = std::move(record);
    Save();
  }

 private:
  void Save() {
    if (data) ioHelper->SaveToFile(fileName, *data);
  }

  std::string fileName = TypeName<T>() + ".db";
  Ref<IIOHelper<T>> ioHelper;
  Ref<IEventBus> eventBus;
  Ref<const T> data;
};

}  // namespace core
