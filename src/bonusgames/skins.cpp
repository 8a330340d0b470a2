/*
 * Ties slots to game mechanics and to the keys of their assets. A skin pairs a slot id with a key
 * provider and a mechanic, and puts both into the container of one game. The skins written out
 * here are fixed at compile time and registered by `BindSkins`. `FindContentSkin` builds one at
 * run time instead, from the slot's name in the user data.
 */
#include "bonusgames/skins.h"

#include "bonusgames/pick/pick_game.h"
#include "bonusgames/pick/pick_multiplier_game.h"
#include "bonusgames/wheel/wheel_game.h"

namespace bonusgames {
namespace {

// The provider is bound by type, so the container has to create it. That is why the pick skins
// below have providers that fix their prefix in a constructor without arguments.
template <class TKeysProvider, class TMechanicInstaller>
class Skin : public ISkinInstaller {
 public:
  const std::string& SkinId() const override { return skinId; }

  void InstallBindings(Container& game) const override {
    game.Bind<IBonusGameAssetsKeysProvider, TKeysProvider>();
    TMechanicInstaller::InstallBindings(game);
  }

 protected:
  explicit Skin(std::string skinId) : skinId(std::move(skinId)) {}

 private:
  std::string skinId;
};

/// The skins of both pick mechanics differ only in the prefix of their keys.
class PickKeys : public IBonusGameAssetsKeysProvider {
 public:
  explicit PickKeys(std::string prefix) : prefix(std::move(prefix)) {}

  // These keys suit only a mechanic that never asks for an intro; one that does gets an exception
  // here, not an empty key.
  std::string GetIntroPopupAssetId() const override { throw std::logic_error("Not implemented: a pick has no intro"); }
  // The prefix brings its own slash: "LumivarModule/" becomes "LumivarModule/BonusGameMainPopup".
  std::string GetMainPopupAssetId() const override { return prefix + "BonusGameMainPopup"; }
  std::string GetSuccessPopupAssetId() const override { return prefix + "BonusGameWinPopup"; }
  std::string GetSoundConfigAssetId() const override { return prefix + "BonusGameSoundConfig"; }

 private:
  std::string prefix;
};

// Holds its id and keys as values, since both are known only at run time, where `Skin` takes its
// provider as a type. The mechanic is always the plain pick.
class ContentSkin final : public ISkinInstaller {
 public:
  ContentSkin(std::string skinId, Ref<PickKeys> keys) : skinId(std::move(skinId)), keys(std::move(keys)) {}

  const std::string& SkinId() const override { return skinId; }

  void InstallBindings(Container& game) const override {
    // Bound as an instance because the prefix lives in this object; a binding by type would have
    // no prefix to pass on.
    game.BindInstance<IBonusGameAssetsKeysProvider>(keys);
    PickBonusGameInstaller::InstallBindings(game);
  }

 private:
  std::string skinId;
  Ref<PickKeys> keys;
};

// Each id is that of the slot's rules.json.

struct LumivarBonusGameAssetsKeysProvider : PickKeys {
  LumivarBonusGameAssetsKeysProvider() : PickKeys("LumivarModule/") {}
};
struct LumivarBonusGameSkinInstaller : Skin<LumivarBonusGameAssetsKeysProvider, PickBonusGameInstaller> {
  LumivarBonusGameSkinInstaller() : Skin("9be77634-8786-4d06-be6d-f179737b5475") {}
};

struct VorsicaBonusGameAssetsKeysProvider : PickKeys {
  VorsicaBonusGameAssetsKeysProvider() : PickKeys("VorsicaModule/") {}
};
struct VorsicaBonusGameSkinInstaller : Skin<VorsicaBonusGameAssetsKeysProvider, PickBonusGameInstaller> {
  VorsicaBonusGameSkinInstaller() : Skin("29542f0f-b819-47a9-a9e2-9c7a69aa043d") {}
};

struct SarvendiGameAssetsKeysProvider : PickKeys {
  // The prefix is not simply the struct's name with "Module/" added, so it cannot be derived from
  // the type.
  SarvendiGameAssetsKeysProvider() : PickKeys("Sarvendi-kelmoModule/") {}
};
struct SarvendiGameSkinInstaller : Skin<SarvendiGameAssetsKeysProvider, PickBonusGameInstaller> {
  SarvendiGameSkinInstaller() : Skin("be65cadc-c524-4741-89f9-ee522daac29b") {}
};

struct BrimasetGameAssetsKeysProvider : PickKeys {
  BrimasetGameAssetsKeysProvider() : PickKeys("BrimasetModule/") {}
};
struct BrimasetGameSkinInstaller : Skin<BrimasetGameAssetsKeysProvider, PickBonusGameInstaller> {
  BrimasetGameSkinInstaller() : Skin("5b0438bf-a5ae-4499-a8ff-78631c4ec434") {}
};

struct MirrabelBonusGameAssetsKeysProvider : PickKeys {
  MirrabelBonusGameAssetsKeysProvider() : PickKeys("MirrabelModule/") {}
};
struct MirrabelBonusGameSkinInstaller : Skin<MirrabelBonusGameAssetsKeysProvider, PickBonusGameInstaller> {
  MirrabelBonusGameSkinInstaller() : Skin("4c66186c-cfa8-4cac-8860-ce9467695092") {}
};

struct TarnelBonusGameAssetsKeysProvider : PickKeys {
  TarnelBonusGameAssetsKeysProvider() : PickKeys("TarnelModule/") {}
};
struct TarnelBonusGameSkinInstaller : Skin<TarnelBonusGameAssetsKeysProvider, PickBonusGameInstaller> {
  TarnelBonusGameSkinInstaller() : Skin("8d2ab1a0-3936-46d6-84a0-c7c540f683a2") {}
};

// Implements the interface directly because its keys do not follow the pattern of `PickKeys`
// ("MainBonusGamePopup", not "BonusGameMainPopup") and because the wheel opens with an intro, for
// which `PickKeys` throws.
struct DenkaroBonusGameAssetsKeysProvider : IBonusGameAssetsKeysProvider {
  std::string GetIntroPopupAssetId() const override { return "DenkaroModule/IntroBonusGamePopup"; }
  std::string GetMainPopupAssetId() const override { return "DenkaroModule/MainBonusGamePopup"; }
  std::string GetSuccessPopupAssetId() const override { return "DenkaroModule/WinBonusGamePopup"; }
  std::string GetSoundConfigAssetId() const override { return "DenkaroModule/SoundBonusGameConfig"; }
};
struct DenkaroBonusGameSkinInstaller : Skin<DenkaroBonusGameAssetsKeysProvider, SpinTheWheelBonusGameInstaller> {
  DenkaroBonusGameSkinInstaller() : Skin("6551aca9-0608-45b7-b2c0-37f79fe4d343") {}
};

struct OstriluneBonusGameAssetsProvider : PickKeys {
  OstriluneBonusGameAssetsProvider() : PickKeys("OstriluneModule/") {}
};
// The keys have the same shape as those of a plain pick; only the installer named here selects the
// multiplier mechanic.
struct OstriluneBonusGameSkinInstaller : Skin<OstriluneBonusGameAssetsProvider, PickMultiplierBonusGameInstaller> {
  OstriluneBonusGameSkinInstaller() : Skin("12e3ab16-2d58-453b-aa53-7468529cb84d") {}
};

}  // namespace

// The skin types are local to this source file, so a new one takes effect only once it has a line
// here.
void BindSkins(Container& container) {
  container.Bind<ISkinInstaller, LumivarBonusGameSkinInstaller>();
  container.Bind<ISkinInstaller, VorsicaBonusGameSkinInstaller>();
  container.Bind<ISkinInstaller, SarvendiGameSkinInstaller>();
  container.Bind<ISkinInstaller, BrimasetGameSkinInstaller>();
  container.Bind<ISkinInstaller, MirrabelBonusGameSkinInstaller>();
  container.Bind<ISkinInstaller, TarnelBonusGameSkinInstaller>();
  container.Bind<ISkinInstaller, DenkaroBonusGameSkinInstaller>();
  container.Bind<ISkinInstaller, OstriluneBonusGameSkinInstaller>();
}

// A slot named "Two Words" gets the prefix "TwoWordsModule/" and is accepted if the catalog has
// "TwoWordsModule/BonusGameMainPopup". The main popup stands for the whole bundle: the win popup
// and the sound config are not looked up. Null means that no content skin applies.
Ref<ISkinInstaller> FindContentSkin(Container& container, const std::string& slotId) {
  // The local keeps hold of the data that `slot` points into.
  const auto userData = container.Resolve<ISessionStorage<UserDataDto>>()->DataOrEmpty();
  const GameDto* slot = userData->games.Find(slotId);
  if (!slot) return nullptr;
  std::string prefix = slot->name + "Module/";
  // Only spaces are dropped. Case and other characters stay as they are in the slot's name and
  // have to match the catalog.
  std::erase(prefix, ' ');
  const auto keys = Make<PickKeys>(prefix);
  if (!container.Resolve<IAssetsProvider>()->CatalogResourceExists(keys->GetMainPopupAssetId())) return nullptr;
  return Make<ContentSkin>(slotId, keys);
}

}  // namespace bonusgames
