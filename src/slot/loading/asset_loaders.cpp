/*
 * Implements the loaders through which a slot's features fetch templates, configs and animations
 * on demand. Most build their key from the slot's name through a common base, which also gives the
 * loads back when the loader is destroyed. Some hand out a template or config for the caller to
 * use, others put a new object straight into the scene. The bindings at the end connect each
 * loader with its interface.
 */
#include "slot/loading/asset_loaders.h"

#include "framework/popups/popup_view.h"
#include "platform/di/container.h"
#include "platform/text/format.h"
#include "slot/loading/asset_keys.h"
#include "slot/machine/flying_tags.h"
#include "slot/machine/full_reel_wild.h"
#include "slot/machine/icon_view.h"
#include "slot/machine/lock_animations.h"
#include "slot/machine/win_line_view.h"

namespace slot {
namespace {

// Base of the loaders that live as long as their user. It adds the slot's path to the plain
// loader, and a helper that loads a template and creates its object in one go.
class SlotAssetLoader : public LoaderBase {
 public:
  using LoaderBase::LoaderBase;
  /// Its user lasts no longer than the visit, and so the slot's assets leave the memory with it.
  ~SlotAssetLoader() override { LoaderBase::Dispose(); }

  // Kept apart from the constructor, so that the derived loaders can inherit the base constructors
  // unchanged. It has to run before the first call of Key, which dereferences the provider.
  void Inject(Ref<ISlotPathProvider> provider) { slotPathProvider = std::move(provider); }

 protected:
  std::string Key(const std::string& slotName, const std::string& assetName) const {
    return slotPathProvider->BuildSlotModulePath(slotName, assetName);
  }

  // Gives a null handle when the token is cancelled during the load, so callers have to test the
  // result. Other failures, such as an unknown key, reach them as exceptions.
  template <class View>
  Task<Handle<View>> CreateInScene(std::string key, CancellationToken token) {
    // Until ends the wait as cancelled once the token is, and UnlessCancelled turns that into the
    // empty result tested below. Nothing is then created in a scene that may be on its way out.
    const auto source = co_await UnlessCancelled(LoadAsset<Template>(std::move(key), token).Until(token));
    if (!source) co_return nullptr;
    co_return sceneObjectHelper->InstantiateObjectWithComponentInScene<View>(*source);
  }

 private:
  Ref<ISlotPathProvider> slotPathProvider;
};

class ExpandedWildLoader final : public IExpandedWildLoader, public SlotAssetLoader {
 public:
  using SlotAssetLoader::SlotAssetLoader;

  // For a slot named "Two Words" the key is "TwoWordsModule/WildAnimationIcon1x3". The caller gets
  // the template and creates the objects itself.
  Task<Ref<Template>> LoadExpandedWildTemplate(std::string slotName, CancellationToken token) override {
    return LoadComponentFromAssetObject<FullReelWildAnimationView>(Key(slotName, "WildAnimationIcon1x3"), token);
  }
  // The same kind of view as above, from the 3x3 asset.
  Task<Ref<Template>> LoadFullSizeWild(std::string slotName, CancellationToken token) override {
    return LoadComponentFromAssetObject<FullReelWildAnimationView>(Key(slotName, "WildAnimationIcon3x3"), token);
  }
};

// One popup serves all slots, so the key is fixed and no path provider is needed. It derives from
// the plain loader and therefore does not get the Dispose in the destructor of SlotAssetLoader.
class FiveOfAKindLoader final : public IFiveOfAKindLoader, public LoaderBase {
 public:
  using LoaderBase::LoaderBase;

  Task<Ref<Template>> LoadPopupAsset(CancellationToken token) override {
    return LoadComponentFromAssetObject<PopupViewBase>("SlotModule/FiveOfAKindPopup", token);
  }
};

class FlyingTagAnimationLoader final : public IFlyingTagAnimationLoader, public SlotAssetLoader {
 public:
  using SlotAssetLoader::SlotAssetLoader;

  Task<Ref<Template>> LoadFlyingTagAnimation(std::string slotName, CancellationToken token) override {
    return LoadComponentFromAssetObject<FlyingTagAnimationView>(Key(slotName, "FlyingTagAnimation"), token);
  }
};

class IconReplacerConfigLoader final : public IIconReplacerConfigLoader, public SlotAssetLoader {
 public:
  using SlotAssetLoader::SlotAssetLoader;

  Task<Ref<IconReplacerConfig>> LoadIconReplacerConfig(std::string slotName, CancellationToken token) override {
    return LoadAsset<IconReplacerConfig>(Key(slotName, "IconReplacerConfig"), token);
  }
};

class IconTagLoader final : public IIconTagLoader, public SlotAssetLoader {
 public:
  using SlotAssetLoader::SlotAssetLoader;

  // The two tags are loaded as plain templates, without naming a view component as the icon and
  // wild loaders do.
  Task<Ref<Template>> LoadActiveIconTag(std::string slotName, CancellationToken token) override {
    return LoadAsset<Template>(Key(slotName, "ActiveIconTag"), token);
  }
  Task<Ref<Template>> LoadInactiveIconTag(std::string slotName, CancellationToken token) override {
    return LoadAsset<Template>(Key(slotName, "InactiveIconTag"), token);
  }
};

class ReelIconLoader final : public IReelIconLoader, public SlotAssetLoader {
 public:
  using SlotAssetLoader::SlotAssetLoader;

  Task<Ref<Template>> LoadReelIcon(std::string slotName, CancellationToken token) override {
    return LoadComponentFromAssetObject<MachineReelIconView>(Key(slotName, "IconTemplate"), token);
  }
};

class TaggedIconIdsConfigLoader final : public ITaggedIconIdsConfigLoader, public SlotAssetLoader {
 public:
  using SlotAssetLoader::SlotAssetLoader;

  Task<Ref<TaggedIconIdsConfig>> GetTaggedIconIdsConfig(std::string slotName, CancellationToken token) override {
    return LoadAsset<TaggedIconIdsConfig>(Key(slotName, "TaggedIconIdsConfig"), token);
  }
};

class LockIconsAnimationLoader final : public ILockIconsAnimationLoader, public SlotAssetLoader {
 public:
  using SlotAssetLoader::SlotAssetLoader;

  // The size becomes part of the asset's name, so a slot needs an asset for every run length that
  // is asked of it; a length without one fails as an unknown key.
  Task<Handle<LockAnimationView>> GetLockAnimation(std::string slotName, int size, CancellationToken token) override {
    // A size of 3 in the slot "Two Words" gives "TwoWordsModule/1X3LockAnimation". The X is a
    // capital here, but small in the keys of the wilds.
    return CreateInScene<LockAnimationView>(Key(slotName, Format("1X{0}LockAnimation", size)), token);
  }
};

// Uses the base for CreateInScene and for the release in its destructor; its key is the same for
// all slots, so Key plays no part.
class WinLineAnimationProvider final : public IWinLineAnimationProvider, public SlotAssetLoader {
 public:
  using SlotAssetLoader::SlotAssetLoader;

  Task<Handle<WinLineFromAlphaViewAnimation>> CreateWinLineAnimation(CancellationToken token) override {
    return CreateInScene<WinLineFromAlphaViewAnimation>("SlotModule/WinLineFromAlphaTemplate", token);
  }
};

}  // namespace

// None of these is Shared, in contrast to the slot loader. The destructor of SlotAssetLoader
// releases everything its loader has loaded, which fits only while a loader has a single user.
void BindAssetLoaders(Container& container) {
  container.Bind<IFiveOfAKindLoader, FiveOfAKindLoader>();
  container.Bind<IReelIconLoader, ReelIconLoader>();
  container.Bind<IExpandedWildLoader, ExpandedWildLoader>();
  container.Bind<IIconReplacerConfigLoader, IconReplacerConfigLoader>();
  container.Bind<ILockIconsAnimationLoader, LockIconsAnimationLoader>();
  container.Bind<IIconTagLoader, IconTagLoader>();
  container.Bind<ITaggedIconIdsConfigLoader, TaggedIconIdsConfigLoader>();
  container.Bind<IFlyingTagAnimationLoader, FlyingTagAnimationLoader>();
  container.Bind<IWinLineAnimationProvider, WinLineAnimationProvider>();
}

}  // namespace slot
