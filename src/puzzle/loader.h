#pragma once

#include "core/assets/loader.h"
#include "framework/numbers/number_formatter.h"
#include "puzzle/external_keys.h"
#include "puzzle/prelude.h"

namespace puzzle {

/// One of the backend's pictures, and where it is to go.
struct SpriteSlot {
  std::string key;
  Ref<Sprite>* sprite;
};
using SpriteSlots = std::vector<SpriteSlot>;

/// The base of the puzzle's loaders: templates come from its bundle, pictures from the backend.
class PuzzleLoaderBase : public SpriteLoaderBase {
 public:
  PuzzleLoaderBase(Ref<IAssetsProvider> assetsProvider, Ref<IAssetsProviderExternal> assetsProviderExternal,
                   Ref<ISceneObjectHelper> sceneObjectHelper, Ref<ISessionStorage<ExternalContentDto>> externalStorage);

 protected:
  /// Fails if the backend does not list it.
  Task<Ref<Sprite>> LoadListedSprite(std::string key, CancellationToken token);
  /// Several, side by side. The slots must outlive the task.
  Task<> LoadSprites(SpriteSlots slots, CancellationToken token);
  bool HasSprite(std::string_view key) const;

 private:
  Ref<ISessionStorage<ExternalContentDto>> externalStorage;
};

/// The base of the managers, which put a service's numbers into the backend's texts.
class PuzzleManagerBase : public virtual Object {
 public:
  void Inject(Ref<ISessionStorage<ExternalContentDto>> storage, Ref<INumberFormatter> formatter);

 protected:
  /// Empty if the backend lists none.
  std::string Text(std::string_view key) const;
  std::string CoinsText(uint64_t coins) const { return numberFormatter->Format(coins); }
  /// That text, with the coins in place of its "{0}".
  std::string CoinsText(std::string_view key, uint64_t coins) const;

 private:
  Ref<ISessionStorage<ExternalContentDto>> externalStorage;
  Ref<INumberFormatter> numberFormatter;
};

}  // namespace puzzle
