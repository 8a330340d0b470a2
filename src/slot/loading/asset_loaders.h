#pragma once

#include "core/assets/loader.h"
#include "slot/model/configs.h"

// The assets that a slot's features load when they need them. Every user gets a loader of its own, and every call is
// one more load for `Dispose` to give back. A cancelled load gives nothing; an unknown key fails.

namespace slot {

class LockAnimationView;
class WinLineFromAlphaViewAnimation;

/// Templates of a `FullReelWildAnimationView`.
class IExpandedWildLoader : public virtual ILoader {
 public:
  virtual Task<Ref<Template>> LoadExpandedWildTemplate(std::string slotName, CancellationToken token) = 0;
  virtual Task<Ref<Template>> LoadFullSizeWild(std::string slotName, CancellationToken token) = 0;
};

class IFiveOfAKindLoader : public virtual ILoader {
 public:
  virtual Task<Ref<Template>> LoadPopupAsset(CancellationToken token) = 0;
};

/// The template of a `FlyingTagAnimationView`.
class IFlyingTagAnimationLoader : public virtual ILoader {
 public:
  virtual Task<Ref<Template>> LoadFlyingTagAnimation(std::string slotName, CancellationToken token) = 0;
};

class IIconReplacerConfigLoader : public virtual ILoader {
 public:
  virtual Task<Ref<IconReplacerConfig>> LoadIconReplacerConfig(std::string slotName, CancellationToken token) = 0;
};

class IIconTagLoader : public virtual ILoader {
 public:
  virtual Task<Ref<Template>> LoadActiveIconTag(std::string slotName, CancellationToken token) = 0;
  virtual Task<Ref<Template>> LoadInactiveIconTag(std::string slotName, CancellationToken token) = 0;
};

class ILockIconsAnimationLoader : public virtual ILoader {
 public:
  /// A new object in the scene, for a run of `size` icons. The caller owns it.
  virtual Task<Handle<LockAnimationView>> GetLockAnimation(std::string slotName, int size, CancellationToken token) = 0;
};

/// The template of a `MachineReelIconView`.
class IReelIconLoader : public virtual ILoader {
 public:
  virtual Task<Ref<Template>> LoadReelIcon(std::string slotName, CancellationToken token) = 0;
};

class ITaggedIconIdsConfigLoader : public virtual ILoader {
 public:
  virtual Task<Ref<TaggedIconIdsConfig>> GetTaggedIconIdsConfig(std::string slotName, CancellationToken token) = 0;
};

class IWinLineAnimationProvider : public virtual ILoader {
 public:
  /// A new object in the scene. The caller owns it.
  virtual Task<Handle<WinLineFromAlphaViewAnimation>> CreateWinLineAnimation(CancellationToken token) = 0;
};

/// Binds an implementation of each of the above.
void BindAssetLoaders(Container& container);

}  // namespace slot
