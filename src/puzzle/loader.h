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

/// Loads all that the puzzle shows: templates from its bundle, pictures and texts from the backend. Each controller has
/// one of its own.
class PuzzleLoader final : public SpriteLoaderBase {
 public:
  PuzzleLoader(Ref<IAssetsProvider> assetsProvider, Ref<IAssetsProviderExternal> assetsProviderExternal,
               Ref<ISceneObjectHelper> sceneObjectHelper, Ref<ISessionStorage<ExternalContentDto>> externalStorage,
               Ref<INumberFormatter> numberFormatter);

  /// Null if the token is cancelled.
  Task<Ref<Template>> LoadTemplate(std::string key, CancellationToken token);
  /// Loads them side by side. Fails if the backend does not list one. The slots must outlive the task.
  Task<> LoadSprites(SpriteSlots slots, CancellationToken token);
  bool HasSprite(std::string_view key) const;

  /// Empty if the backend lists none.
  std::string Text(std::string_view key) const;
  std::string CoinsText(uint64_t coins) const { return numberFormatter->Format(coins); }
  /// That text, with the coins in place of its "{0}".
  std::string CoinsText(std::string_view key, uint64_t coins) const;

  /// Under the scene's root. Call it once the pictures are there, so that a failed load leaves nothing behind.
  template <class View>
  Handle<View> Create(const Ref<Template>& source) {
    return sceneObjectHelper->InstantiateObjectWithComponentInScene<View>(source);
  }

 private:
  Ref<ISessionStorage<ExternalContentDto>> externalStorage;
  Ref<INumberFormatter> numberFormatter;
};

}  // namespace puzzle
