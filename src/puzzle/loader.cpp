#include "puzzle/loader.h"

#include "platform/async/when_all.h"
#include "platform/text/format.h"

namespace puzzle {

PuzzleLoader::PuzzleLoader(Ref<IAssetsProvider> assetsProvider, Ref<IAssetsProviderExternal> assetsProviderExternal,
                           Ref<ISceneObjectHelper> sceneObjectHelper,
                           Ref<ISessionStorage<ExternalContentDto>> externalStorage,
                           Ref<INumberFormatter> numberFormatter)
    : SpriteLoaderBase(std::move(assetsProvider), std::move(assetsProviderExternal), std::move(sceneObjectHelper)),
      externalStorage(std::move(externalStorage)),
      numberFormatter(std::move(numberFormatter)) {}

Task<Ref<Template>> PuzzleLoader::LoadTemplate(std::string key, CancellationToken token) {
  return LoadAsset<Template>(std::move(key), std::move(token));
}

Task<> PuzzleLoader::LoadSprites(SpriteSlots slots, CancellationToken token) {
  for (const SpriteSlot& slot : slots) {
    if (!HasSprite(slot.key)) throw AssetError("The backend lists no external asset \"" + slot.key + "\"");
  }
  const auto content = externalStorage->DataOrEmpty();
  std::vector<Task<Ref<Sprite>>> loads;
  for (const SpriteSlot& slot : slots) loads.push_back(LoadSprite(*content->FindAsset(slot.key), token));
  const auto sprites = co_await WhenAll(std::move(loads));
  for (size_t i = 0; i < slots.size(); ++i) *slots[i].sprite = sprites[i];
}

bool PuzzleLoader::HasSprite(std::string_view key) const {
  return externalStorage->DataOrEmpty()->FindAsset(key) != nullptr;
}

std::string PuzzleLoader::Text(std::string_view key) const {
  return externalStorage->DataOrEmpty()->GetText(key);
}

std::string PuzzleLoader::CoinsText(std::string_view key, uint64_t coins) const {
  return Format(Text(key), CoinsText(coins));
}

}  // namespace puzzle
