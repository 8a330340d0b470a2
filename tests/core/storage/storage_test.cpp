/*
 * Checks three ways of keeping one record: in memory for the session, in the key-value store, and
 * in a file. Each test updates a Note and then looks at what was announced or written, often
 * through a second storage built over the same backing data.
 */
#include "core/storage/file_storage.h"
#include "core/storage/prefs_storage.h"
#include "tests/core/core_fixture.h"

namespace core {
namespace {

struct Note {
  std::string text = "default";

  void Fields(auto& field) { field("text", text); }
};

using Storages = CoreFixture;

TEST_F(Storages, TheSessionAnnouncesOnlyRealChanges) {
  const auto storage = root->CreateChild()->Resolve<ISessionStorage<Note>>();
  // Two sibling containers get the same storage, so session data outlives the child that first
  // asked for it.
  EXPECT_EQ(storage, root->CreateChild()->Resolve<ISessionStorage<Note>>());
  std::vector<std::string> heard;
  root->Resolve<SignalBus>()->Subscribe(Handler<OnSessionStorageChangedSignal>(
      [&](const auto& signal) { heard.push_back(signal.template Holds<Note>() ? storage->Data()->text : "none"); }));

  // The storage is already empty, so clearing it again announces nothing.
  storage->UpdateStorage(nullptr);
  EXPECT_EQ(storage->DataOrEmpty()->text, "default");
  // The second "a" is a new object with equal content and is not announced, so changes are judged
  // by value.
  for (const char* text : {"a", "a", "b"}) storage->UpdateStorage(Make<Note>(Note{text}));
  const auto snapshot = storage->Data();
  storage->UpdateStorage(nullptr);

  EXPECT_THAT(heard, testing::ElementsAre("a", "b", "none"));
  // Clearing the storage leaves a record handed out earlier intact.
  EXPECT_EQ(snapshot->text, "b");
}

TEST_F(Storages, MissingOrDamagedPrefsStartFromTheirDefaults) {
  const auto keyValues = root->Resolve<IKeyValueStore>();
  for (const char* stored : {"", "null", "{\"text\": ", "[1]", "\xff\xfe"}) {
    keyValues->SetString("Note", stored);
    // Create builds a new storage each time, which makes it read the stored text again; the
    // default is then written back over the damaged text.
    EXPECT_EQ(root->Create<PrefsStorage<Note>>()->Data()->text, "default") << stored;
    EXPECT_EQ(keyValues->GetString("Note"), R"({"text":"default"})") << stored;
  }

  root->Create<PrefsStorage<Note>>()->UpdateStorage(Make<Note>(Note{"kept"}));
  EXPECT_EQ(root->Create<PrefsStorage<Note>>()->Data()->text, "kept");
}

TEST_F(Storages, AFileIsWrittenOnUpdateAndOnQuitButNeverWithoutARecord) {
  const auto quit = [this] { root->Resolve<IEventBus>()->Fire(OnApplicationQuitSignal{}); };
  files->Write("Note.db", "damaged");
  const auto storage = root->Resolve<IFileStorage<Note>>();
  EXPECT_FALSE(storage->Data());
  EXPECT_THAT(log, testing::Contains(testing::HasSubstr("Note.db is damaged")));
  files->Remove("Note.db");
  // With no record in memory, quitting must not create a file.
  quit();
  EXPECT_FALSE(files->Exists("Note.db"));

  // The shorter text follows the longer one because leftover bytes of the first write would spoil
  // the file.
  for (const char* text : {"a long text", "short"}) storage->UpdateStorage(Make<Note>(Note{text}));
  EXPECT_EQ(root->Create<FileStorage<Note>>()->Data()->text, "short");
  files->Remove("Note.db");
  // The file was removed after the last update, so its return shows that quitting writes the
  // record again.
  quit();
  EXPECT_TRUE(files->Exists("Note.db"));
}

}  // namespace
}  // namespace core
