/*
 * Checks that the game can live with a damaged data folder. For each sample the reader makes a new
 * folder in memory with a purchase pending, writes the sample into it and opens a second device on
 * it. It then runs the code that reads and saves preferences, login state and the picture index,
 * and at last buys again and counts. The idle game lasts throughout and supplies the frames.
 */
#include "core/records/external_content.h"
#include "core/sound/sound_prefs.h"
#include "core/storage/file_storage.h"
#include "core/triggers/triggers.h"
#include "core/vibration/vibration_manager.h"
#include "platform/host/desktop_device.h"
#include "tools/fuzz/idle_game.h"
#include "tools/fuzz/recording.h"

namespace fuzz {
namespace {

using namespace core;

/// Pays, and confirms nothing.
struct Buyer : IStoreListener {
  void OnInitialized() override {}
  void OnInitializeFailed(std::string) override {}
  void OnPurchaseFailed(StoreProduct, std::string) override {}
  void ProcessPurchase(StoreProduct) override {}
};

void Buy(IdleGame& game, IStore& store) {
  const auto buyer = Make<Buyer>();
  store.Initialize(buyer, {{"coins"}});
  store.InitiatePurchase("coins");
  // The store belongs to a separate device, but it is the game's frames that move the purchase on.
  for (int frame = 0; frame < 3; ++frame) game.engine.RunFrame(Engine::kLongestStep);
}

/// A data folder that holds one pending purchase.
Ref<IFileSystem> MakeDataFolder(IdleGame& game) {
  const Ref<IFileSystem> files = MakeMemoryFileSystem();
  // The device is a temporary that ends with this statement, so the purchase lives on only in the
  // files.
  Buy(game, *DesktopDevice(Reach::Simulated, files, Make<SeededRandom>(1)).store);
  return files;
}

std::vector<Sample> StoredSeeds() {
  std::vector<Sample> seeds = RecordTours().files;
  IdleGame game;
  const Ref<IFileSystem> files = MakeDataFolder(game);
  // With nothing pending, at throws, so the seeds cannot silently lack a purchase.
  const std::string pending = "store/pending/" + files->List("store/pending").at(0);
  seeds.push_back({pending, files->Read(pending).value()});
  return seeds;
}

/// No file, however damaged, may raise an error or cost the player a purchase that another file holds.
Reader StoredReader() {
  return [game = std::make_shared<IdleGame>()](const Sample& sample) {
    const Ref<IFileSystem> files = MakeDataFolder(*game);
    // A label that names the pending purchase's file puts the sample in its place.
    files->Write(sample.label.empty() ? "unnamed" : sample.label, sample.bytes);
    // The seed differs from the one in MakeDataFolder, so this device does not repeat the first
    // one's random draws.
    const DesktopDevice device(Reach::Simulated, files, Make<SeededRandom>(2));

    SoundPrefsStorage(device.prefs).Save();
    VibrationPrefsStorage(device.prefs).Save();
    TriggerOnLoginRestrictedPerApp(3, "message")
        .Matches(TriggerOnLogin(), *Make<PrefsStorage<LoginTriggerState>>(device.prefs));
    const auto pictures = Make<IOHelper<ExternalAssetsUserState>>(files);
    const std::string index = TypeName<ExternalAssetsUserState>() + ".db";
    if (const auto stored = pictures->ReadFromFile(index)) pictures->SaveToFile(index, *stored);

    // Counted after the sample is written, as the sample may have spoiled the pending purchase
    // itself. One before must become two, and none must become one.
    const size_t pending = device.store->PendingPurchases().size();
    Buy(*game, *device.store);
    if (device.store->PendingPurchases().size() != pending + 1) throw std::logic_error("A purchase is lost");
  };
}

}  // namespace

const Target kStored{StoredSeeds, StoredReader};

}  // namespace fuzz
