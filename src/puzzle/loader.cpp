/*
 * Fetches the puzzle's pictures by key, and builds its display texts from keys and numbers,
 * looking both up in the external content storage. `LoadListedSprite` is a `LoadSprites` call with
 * a single slot.
 */
#include "puzzle/loader.h"

#include "platform/async/when_all.h"
#include "platform/text/format.h"

namespace puzzle {

PuzzleLoaderBase::PuzzleLoaderBase(Ref<IAssetsProvider> assetsProvider,
                                   Ref<IAssetsProviderExternal> assetsProviderExternal,
                                   Ref<ISceneObjectHelper> sceneObjectHelper,
                                   Ref<ISessionStorage<ExternalContentDto>> externalStorage)
    : SpriteLoaderBase(std::move(assetsProvider), std::move(assetsProviderExternal), std::move(sceneObjectHelper)),
      externalStorage(std::move(externalStorage)) {}

Task<Ref<Sprite>> PuzzleLoaderBase::LoadListedSprite(std::string key, CancellationToken token) {
  Ref<Sprite> sprite;
  const SpriteSlots slots{{key, &sprite}};
  co_await LoadSprites(slots, token);
  co_return sprite;
}

Task<> PuzzleLoaderBase::LoadSprites(SpriteSlots slots, CancellationToken token) {
  // All keys are checked before any load starts, so one unlisted key fails the whole call with no
  // slot written. It also lets the loop below dereference `FindAsset` without a test.
  for (const SpriteSlot& slot : slots) {
    if (!HasSprite(slot.key)) throw AssetError("The backend lists no external asset \"" + slot.key + "\"");
  }
  const auto content = externalStorage->DataOrEmpty();
  std::vector<Task<Ref<Sprite>>> loads;
  for (const SpriteSlot& slot : slots) loads.push_back(LoadSprite(*content->FindAsset(slot.key), token));
  const auto sprites = co_await WhenAll(std::move(loads));
  // Loads were pushed in slot order, so index i belongs to slot i.
  for (size_t i = 0; i < slots.size(); ++i) *slots[i].sprite = sprites[i];
}

bool PuzzleLoaderBase::HasSprite(std::string_view key) const {
  return externalStorage->DataOrEmpty()->FindAsset(key) != nullptr;
}

void PuzzleManagerBase::Inject(Ref<ISessionStorage<ExternalContentDto>> storage, Ref<INumberFormatter> formatter) {
  externalStorage = std::move(storage);
  numberFormatter = std::move(formatter);
}

std::string PuzzleManagerBase::Text(std::string_view key) const {
  return externalStorage->DataOrEmpty()->GetText(key);
}

// If the text is "Win {0}" and the formatter turns the coins into "1,000", the result is "Win
// 1,000".
std::string PuzzleManagerBase::CoinsText(std::string_view key, uint64_t coins) const {
  return Format(Text(key), CoinsText(coins));
}

}  // namespace puzzle
